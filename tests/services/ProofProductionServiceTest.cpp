/*
 * Checks the service that turns an order into proof records, customer messages, production sheets,
 * quality checklists and export file names. Two builders make a fully filled order and a bare one
 * whose stored status texts match no known case. The text-producing methods are compared byte for
 * byte against golden files for each case, while the other tests assert fields directly. Each test
 * opens its own TemporaryStore, so records added in one never reach another, and a fixed clock
 * keeps every timestamp repeatable.
 */
#include "services/ProofProductionService.h"

#include "GoldenFiles.h"
#include "services/ProofsTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace tallowmere {
namespace {

using namespace orders_testing;
using namespace proofs_testing;
using testing::expectGolden;
using testing::goldenFamily;

// Pinned to UTC with Qt::Sunday, so the dates written into the golden texts do not depend on the
// time zone of the machine running the tests.
const Calendar utcCalendar(QTimeZone::utc(), Qt::Sunday);
// Every call returns the same moment, so the generated, created and updated times in the golden
// files come out the same on every run.
const Clock exportMoment = fixedClock(utc("2026-03-04T15:45:00.000Z"));

// An order with a customer, two lines, two reservations and notes, on its way through production.
CustomerOrder* fullOrder(ModelContext& context) {
    // The totals given to the order below agree with these lines: price 2 × 12.50 + 24.99 = 49.99,
    // cost 2 × 4.10 + 6.25 = 14.45, and 49.99 − 14.45 = 35.54.
    Customer* customer = addCustomer(context, QStringLiteral("Ann Adams"));
    OrderLineItem* mug = context.insert(OrderLineItem(QUuid::createUuid(), nullptr, QStringLiteral("Mug"), 2,
                                                      QStringLiteral("For Mom"), QStringLiteral("white"),
                                                      dec("12.50"), dec("4.10")));
    OrderLineItem* tumbler =
        context.insert(OrderLineItem(QUuid::createUuid(), nullptr, QStringLiteral("Tumbler"), 1, QString(),
                                     QString(), dec("24.99"), dec("6.25")));
    // Lines and reservations are inserted with no order and only then handed to the order; one
    // reservation carries a second optional time and the other has none, so both forms reach the
    // texts.
    InventoryReservation* vinyl =
        context.insert(InventoryReservation(QUuid::createUuid(), nullptr, QStringLiteral("Gold vinyl"),
                                            dec("2.50"), utc("2026-03-02T08:00:00.000Z"), std::nullopt));
    InventoryReservation* tape = context.insert(
        InventoryReservation(QUuid::createUuid(), nullptr, QStringLiteral("Transfer tape"), dec("3.0000"),
                             utc("2026-03-02T08:00:00.000Z"), utc("2026-03-03T08:00:00.000Z")));
    return context.insert(CustomerOrder(
        QUuid::createUuid(), QStringLiteral("FHW-20260301-001"), customer, utc("2026-03-01T09:00:00.000Z"),
        utc("2026-03-10T12:00:00.000Z"), FulfillmentMethod::shipping, OrderStatus::inProduction,
        PaymentStatus::depositPaid, dec("20"), QStringLiteral("Gift wrap"), QStringLiteral("Use gold foil"),
        ProofApprovalStatus::approved, QString(), dec("0"), dec("0"), dec("49.99"), dec("14.45"),
        dec("35.54"), {mug, tumbler}, {vinyl, tape}));
}

// An order with nothing filled in and stored texts that name no status.
CustomerOrder* bareOrder(ModelContext& context) {
    // The number holds a slash, a space and a colon, which the export file names must replace.
    CustomerOrder* order = addOrder(context, QStringLiteral("A/B 1:2"));
    context.modify(order, [](CustomerOrder& o) {
        // Raw values are written directly, bypassing the typed setters, so the texts must cope
        // with a wrong-case status, an empty one, and words that name no case at all.
        o.statusRawValue = QStringLiteral("shipped");
        o.paymentStatusRawValue = QString();
        o.proofApprovalStatusRawValue = QStringLiteral("Yes");
        o.fulfillmentMethodRawValue = QStringLiteral("Courier");
    });
    return order;
}

void expectTextsMatchGolden(const char* caseName, const CustomerOrder& order, const ProofRecord& proof) {
    // Each case has its own folder under the proof-texts family, holding one file for each
    // produced text.
    const QDir folder(goldenFamily("proof-texts").filePath(QString::fromLatin1(caseName)));
    expectGolden(ProofProductionService::proofMessage(order).toUtf8(), folder.filePath("proof-message.txt"));
    expectGolden(ProofProductionService::productionSheet(order, utcCalendar).toUtf8(),
                 folder.filePath("production-sheet.txt"));
    expectGolden(ProofProductionService::proofText(proof, utcCalendar).toUtf8(),
                 folder.filePath("proof.txt"));
}

TEST(ProofProductionServiceTest, FullOrderTextsMatchTheirGoldenFiles) {
    TemporaryStore store;
    const CustomerOrder* order = fullOrder(store.context());
    // Revision, response and terms are overwritten after making, so the proof file shows values
    // other than the defaults of a first, unanswered proof.
    ProofRecord proof = ProofProductionService().makeProofRecord(*order, {}, exportMoment);
    proof.revisionNumber = 2;
    proof.customerResponse = QStringLiteral("APPROVED - looks great!");
    proof.approvalTerms = QStringLiteral("Terms as they were when this proof was made.");
    expectTextsMatchGolden("full-order", *order, proof);
}

TEST(ProofProductionServiceTest, BareOrderTextsMatchTheirGoldenFiles) {
    TemporaryStore store;
    const CustomerOrder* order = bareOrder(store.context());
    const ProofRecord proof = ProofProductionService().makeProofRecord(*order, {}, exportMoment);
    expectTextsMatchGolden("bare-order", *order, proof);
}

TEST(ProofProductionServiceTest, NamesAndTitlesFallBackWithoutACustomerOrProducts) {
    TemporaryStore store;
    ModelContext& context = store.context();
    const ProofProductionService service;
    // With no customer and no lines, the name falls back to Customer, the title to No products,
    // and the greeting to Hi there.
    const CustomerOrder* none = addOrder(context, QStringLiteral("N-1"));
    const ProofRecord noCustomer = service.makeProofRecord(*none, {}, exportMoment);
    EXPECT_EQ(noCustomer.customerName, QStringLiteral("Customer"));
    EXPECT_EQ(noCustomer.proofTitle, QStringLiteral("Proof N-1 - No products"));
    EXPECT_TRUE(ProofProductionService::proofMessage(*none).startsWith(QStringLiteral("Hi there,\n\n")));

    // A customer whose name is empty is not treated as missing: the empty name is kept, and the
    // greeting becomes Hi followed directly by a comma.
    const CustomerOrder* unnamed = addOrder(context, QStringLiteral("N-2"), addCustomer(context, QString()),
                                            utc("2026-03-10T12:00:00.000Z"), OrderStatus::newOrder, "0",
                                            {addLine(context, QStringLiteral("Mug"), 2)});
    const ProofRecord emptyName = service.makeProofRecord(*unnamed, {}, exportMoment);
    EXPECT_EQ(emptyName.customerName, QString());
    EXPECT_EQ(emptyName.proofTitle, QStringLiteral("Proof N-2 - Mug"));
    const QString message = ProofProductionService::proofMessage(*unnamed);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Hi ,\n\n"))) << message.toStdString();
    // A line with no personalization text still gets a row with its quantity, and the row states
    // that the text is missing.
    EXPECT_TRUE(message.contains(QStringLiteral("\n- 2x Mug: No personalization entered\n")));
}

TEST(ProofProductionServiceTest, MakesAReadyUnsavedRecordWithTheTermsAndTheClockReadThreeTimes) {
    TemporaryStore store;
    const CustomerOrder* order = fullOrder(store.context());
    QDateTime now = utc("2026-03-04T15:45:00.000Z");
    // Each read adds one second and returns the new time, so the three timestamps below reveal the
    // order of reads: generated first, then created, then updated.
    const Clock ticking = [&] { return now = now.addSecs(1); };
    const ProofProductionService service;
    const ProofRecord proof = service.makeProofRecord(*order, {}, ticking);
    EXPECT_EQ(proof.orderID, order->id);
    EXPECT_EQ(proof.orderNumber, QStringLiteral("FHW-20260301-001"));
    EXPECT_EQ(proof.customerName, QStringLiteral("Ann Adams"));
    EXPECT_EQ(proof.proofTitle, QStringLiteral("Proof FHW-20260301-001 - Mug, Tumbler"));
    EXPECT_EQ(proof.revisionNumber, 1);
    EXPECT_EQ(proof.statusRawValue, QStringLiteral("Ready"));
    EXPECT_EQ(proof.proofMessage, ProofProductionService::proofMessage(*order));
    EXPECT_EQ(proof.approvalTerms, service.approvalTerms);
    // Pins the length of the terms, so any edit to the wording shows up here.
    EXPECT_EQ(service.approvalTerms.size(), 185);
    EXPECT_EQ(proof.customerResponse, QString());
    EXPECT_EQ(proof.generatedAt, utc("2026-03-04T15:45:01.000Z"));
    EXPECT_EQ(proof.createdAt, utc("2026-03-04T15:45:02.000Z"));
    EXPECT_EQ(proof.updatedAt, utc("2026-03-04T15:45:03.000Z"));
    EXPECT_FALSE(proof.sentAt || proof.approvedAt);
    EXPECT_FALSE(proof.id.isNull());
    // Making a record only builds a value; the store stays empty until a caller inserts it.
    EXPECT_EQ(store.context().count<ProofRecord>(), 0u);
}

TEST(ProofProductionServiceTest, NumbersTheNextRevisionAboveEveryProofListedForTheOrder) {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* order = addOrder(context, QStringLiteral("FHW-1"));
    CustomerOrder* other = addOrder(context, QStringLiteral("FHW-2"));
    const ProofProductionService service;
    // Each call lists the stored proofs afresh, so proofs added between calls are seen.
    auto next = [&] {
        return service.makeProofRecord(*order, proofsNewestFirst(context), exportMoment).revisionNumber;
    };

    EXPECT_EQ(next(), 1);
    addProof(context, other, 5);
    EXPECT_EQ(next(), 1) << "another order's proofs do not count";
    EXPECT_EQ(next(), 1) << "making a record stores nothing";
    addProof(context, order, 1);
    addProof(context, order, 3);
    // Revisions 1 and 3 give 3 + 1 = 4: the next number is the highest listed one plus one, not
    // the first unused one.
    EXPECT_EQ(next(), 4) << "gaps are not filled";
    addProofByNumber(context, QStringLiteral("FHW-1"), 7);
    EXPECT_EQ(next(), 8) << "a proof carrying only the order's number is listed, so it counts";
}

TEST(ProofProductionServiceTest, ListsAnOrdersProofsLatestFirst) {
    TemporaryStore store;
    ModelContext& context = store.context();
    CustomerOrder* order = addOrder(context, QStringLiteral("FHW-1"));
    ProofRecord* first = addProof(context, order, 1, utc("2026-03-01T10:00:00.000Z"));
    ProofRecord* earlierTwo = addProof(context, order, 2, utc("2026-03-02T10:00:00.000Z"));
    ProofRecord* laterTwo =
        addProofByNumber(context, QStringLiteral("FHW-1"), 2, utc("2026-03-03T10:00:00.000Z"));
    // Order-number matching is exact, so this lowercase number and the second order's proof are
    // both left out.
    addProofByNumber(context, QStringLiteral("fhw-1"), 9);
    addProof(context, addOrder(context, QStringLiteral("FHW-2")), 9);
    // Two proofs share revision 2, and the later generated one comes first, so the order follows
    // generation time rather than revision.
    EXPECT_EQ(ProofProductionService::proofsForOrder(*order, proofsNewestFirst(context)),
              (std::vector<ProofRecord*>{laterTwo, earlierTwo, first}));
}

TEST(ProofProductionServiceTest, ChecklistHasEightFreshIncompleteItemsFollowingTheProofApproval) {
    TemporaryStore store;
    CustomerOrder* order = addOrder(store.context(), QStringLiteral("FHW-1"));
    // Item 6, the final photos, is the only optional item, and the first item's detail echoes the
    // order's proof approval status.
    const auto first = ProofProductionService::qualityChecklist(*order);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0].detail, QStringLiteral("Proof status is Not Started."));
    std::set<QString> titles;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i].isComplete);
        EXPECT_EQ(first[i].isRequired, i != 6) << i;
        titles.insert(first[i].title);
    }
    EXPECT_EQ(titles.size(), 8u);
    EXPECT_EQ(first[6].title, QStringLiteral("Final photos taken"));

    // Changing the approval status changes only the first item's detail; the other items keep
    // their titles but get new ids on every call, so they compare unequal.
    store.context().modify(order,
                           [](CustomerOrder& o) { o.setProofApprovalStatus(ProofApprovalStatus::declined); });
    const auto second = ProofProductionService::qualityChecklist(*order);
    EXPECT_EQ(second[0].detail, QStringLiteral("Proof status is Declined."));
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_EQ(second[i].title, first[i].title);
        EXPECT_NE(second[i].id, first[i].id);
        EXPECT_NE(second[i], first[i]);
    }
}

TEST(ProofProductionServiceTest, FileNamesTurnSlashesColonsAndSpacesIntoHyphens) {
    TemporaryStore store;
    ModelContext& context = store.context();
    // Slash, colon and space become hyphens, while other characters (non-ASCII letters, a
    // backslash, an asterisk and a question mark) pass through unchanged; a new proof's revision 1
    // appears in the proof name.
    for (auto [number, proofName, sheetName] :
         {std::tuple{"17", "Proof-17-Rev-1.txt", "Production-17.txt"},
          {"A/B 1:2", "Proof-A-B-1-2-Rev-1.txt", "Production-A-B-1-2.txt"},
          {"Ünï\\*?", "Proof-Ünï\\*?-Rev-1.txt", "Production-Ünï\\*?.txt"}}) {
        const CustomerOrder* order = addOrder(context, QString::fromUtf8(number));
        const ProofRecord proof = ProofProductionService().makeProofRecord(*order, {}, exportMoment);
        EXPECT_EQ(ProofProductionService::proofFileName(proof), QString::fromUtf8(proofName));
        EXPECT_EQ(ProofProductionService::productionSheetFileName(*order), QString::fromUtf8(sheetName));
    }
}

} // namespace
} // namespace tallowmere
