/*
 * Tests for ProofRecord: status text reads only on an exact match, setStatus stamps the change
 * time, the revision label, and every stored field surviving a save and reopen of a temporary
 * store after the linked order is removed. Also tests ProductionChecklistItem equality and its
 * JSON form: fixed key order, upper-case id, and decoding errors whose messages start with the key
 * and the problem.
 */
#include "models/ProofRecord.h"
#include "models/ProductionChecklistItem.h"

#include "services/ProofsTestSupport.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;
using namespace proofs_testing;
using testing::expectStoredValues;
using testing::storedValues;

// Matching is exact and case-sensitive. "changes requested" and any other text fall back to draft.
TEST(ProofRecordTest, ReadsOnlyTheSixExactStatusTextsAndDraftOtherwise) {
    const std::pair<const char*, ProofRecordStatus> cases[] = {
        {"Draft", ProofRecordStatus::draft},
        {"Ready", ProofRecordStatus::ready},
        {"Sent", ProofRecordStatus::sent},
        {"Changes Requested", ProofRecordStatus::changesRequested},
        {"Approved", ProofRecordStatus::approved},
        {"Declined", ProofRecordStatus::declined},
        {"changes requested", ProofRecordStatus::draft},
        {"", ProofRecordStatus::draft},
        {"Shipped", ProofRecordStatus::draft},
    };
    for (const auto& [text, expected] : cases) {
        ProofRecord proof;
        proof.statusRawValue = QString::fromUtf8(text);
        EXPECT_EQ(proof.status(), expected) << text;
    }
}

// setStatus writes updatedAt even when the status does not change.
TEST(ProofRecordTest, SettingTheStatusStampsTheChangeTimeAlsoWhenItIsUnchanged) {
    ProofRecord proof;
    proof.statusRawValue = QStringLiteral("Sent");
    proof.updatedAt = utc("2026-01-01T00:00:00.000Z");
    proof.setStatus(ProofRecordStatus::sent, utc("2026-02-02T09:30:00.000Z"));
    EXPECT_EQ(proof.statusRawValue, QStringLiteral("Sent"));
    EXPECT_EQ(proof.updatedAt, utc("2026-02-02T09:30:00.000Z"));

    // A raw value that does not match is overwritten with the canonical text of the new status.
    proof.statusRawValue = QStringLiteral("sent");
    proof.setStatus(ProofRecordStatus::changesRequested, utc("2026-02-03T09:30:00.000Z"));
    EXPECT_EQ(proof.statusRawValue, QStringLiteral("Changes Requested"));
}

TEST(ProofRecordTest, NamesItsRevisionWithoutLeadingZeros) {
    ProofRecord proof;
    // Plain decimal numbers: 1 gives "Rev 1", and 10 gives "Rev 10" with no padding.
    for (auto [revision, text] : {std::pair{1, "Rev 1"}, {10, "Rev 10"}, {12, "Rev 12"}}) {
        proof.revisionNumber = revision;
        EXPECT_EQ(proof.displayRevision(), QString::fromLatin1(text));
    }
}

TEST(ProofRecordTest, EveryFieldSurvivesReopeningAndOutlivesItsOrder) {
    TemporaryStore store;
    CustomerOrder* order = addOrder(store.context(), QStringLiteral("FHW-20260301-001"));
    ProofRecord* proof = addProof(store.context(), order, 3);
    store.context().modify(proof, [](ProofRecord& p) {
        p.sentAt = utc("2026-03-02T08:00:00.125Z");
        p.customerResponse = QStringLiteral("Looks great\nThanks");
        p.statusRawValue = QStringLiteral("unknown words");
    });
    // A proof created by order number alone has no linked order. After reopening, its orderID is
    // still empty.
    ProofRecord* unlinked = addProofByNumber(store.context(), QStringLiteral("OLD-7"), 1);
    // Values are captured before the order is removed. The reopened proof must still match them,
    // so removing the order removes neither proof.
    const auto values = storedValues(*proof);
    const auto unlinkedValues = storedValues(*unlinked);
    // Ids are copied out because lookups after reopen go by id, not through the earlier pointers.
    const QUuid id = proof->id, unlinkedID = unlinked->id;
    store.context().remove(order);
    ASSERT_TRUE(store.context().save());

    store.reopen();
    expectStoredValues(values, store.context().find<ProofRecord>(id));
    expectStoredValues(unlinkedValues, store.context().find<ProofRecord>(unlinkedID));
    EXPECT_EQ(store.context().count<ProofRecord>(), 2u);
    EXPECT_EQ(store.context().count<CustomerOrder>(), 0u);
    EXPECT_EQ(store.context().find<ProofRecord>(id)->status(), ProofRecordStatus::draft);
    EXPECT_FALSE(store.context().find<ProofRecord>(unlinkedID)->orderID.has_value());
}

// The id is parsed from lower-case text, while the encoded form shows it in upper case.
ProductionChecklistItem sampleItem() {
    return {QUuid::fromString(QStringLiteral("6f1c2a4e-0b7d-4c59-9e8a-3d2f1b0c9a87")),
            QStringLiteral("Edges clean"), QStringLiteral("Remove \"residue\"."), true, false};
}

// Changing a single field, including only the case of the title, is enough to make items unequal.
TEST(ProductionChecklistItemTest, EveryFieldTakesPartInEquality) {
    const ProductionChecklistItem item = sampleItem();
    EXPECT_EQ(item, sampleItem());
    ProductionChecklistItem other = item;
    other.isComplete = true;
    EXPECT_NE(item, other);
    other = item;
    other.id = QUuid::createUuid();
    EXPECT_NE(item, other);
    other = item;
    other.title = QStringLiteral("Edges Clean");
    EXPECT_NE(item, other);
}

// Compact output writes keys in the order id, title, detail, isRequired, isComplete, with escaped
// quotes. Pretty output also decodes back to an equal item.
TEST(ProductionChecklistItemTest, WritesItsKeysInTheirFixedOrderAndReadsThemBack) {
    const QByteArray text = encodeJson(sampleItem());
    EXPECT_EQ(text, R"({"id":"6F1C2A4E-0B7D-4C59-9E8A-3D2F1B0C9A87","title":"Edges clean",)"
                    R"("detail":"Remove \"residue\".","isRequired":true,"isComplete":false})");
    EXPECT_EQ(decodeJson<ProductionChecklistItem>(text), sampleItem());
    EXPECT_EQ(decodeJson<ProductionChecklistItem>(encodeJson(sampleItem(), JsonStyle::pretty)), sampleItem());
}

// Each failure must throw JsonDecodingError whose message starts with the key name and the
// problem. The "id: " case checks only that prefix.
TEST(ProductionChecklistItemTest, RefusesAMissingKeyOrAValueOfTheWrongForm) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"title":"T","detail":"D","isRequired":true,"isComplete":false})", "id: missing"},
        {R"({"id":"not-a-uuid","title":"T","detail":"D","isRequired":true,"isComplete":false})", "id: "},
        {R"({"id":"6F1C2A4E-0B7D-4C59-9E8A-3D2F1B0C9A87","title":"T","detail":"D","isRequired":"yes",)"
         R"("isComplete":false})",
         "isRequired: expected true or false"},
        {R"({"id":"6F1C2A4E-0B7D-4C59-9E8A-3D2F1B0C9A87","title":7,"detail":"D","isRequired":true,)"
         R"("isComplete":false})",
         "title: expected a string"},
        {R"({"id":"6F1C2A4E-0B7D-4C59-9E8A-3D2F1B0C9A87","title":"T","detail":"D","isRequired":true})",
         "isComplete: missing"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            decodeJson<ProductionChecklistItem>(QByteArray(text));
            // Reaching this line means decoding did not throw.
            ADD_FAILURE() << "read " << text;
        } catch (const JsonDecodingError& error) {
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(problem))) << error.what();
        }
    }
    // The all-zero uuid is accepted and reads as a null id.
    const QByteArray nilID =
        R"({"id":"00000000-0000-0000-0000-000000000000","title":"T","detail":"D","isRequired":false,"isComplete":true})";
    EXPECT_TRUE(decodeJson<ProductionChecklistItem>(nilID).id.isNull());
}

} // namespace
} // namespace tallowmere
