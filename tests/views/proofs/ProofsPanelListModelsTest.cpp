/*
 * Tests the list models behind the proofs panel, each fed records created in a temporary store and
 * watched by FatalModelTester while it changes. The column helper reads one role from column 0 of
 * every row, so each test compares a whole role as a list. The records come from the orders and
 * proofs test helpers and are handed over through setRecords or showChecklist in the order the
 * rows are expected.
 */
#include "services/ProofProductionService.h"
#include "services/ProofsTestSupport.h"
#include "views/FatalModelTester.h"
#include "views/orders/OrderBadgeColors.h"
#include "views/proofs/OrderLineListModel.h"
#include "views/proofs/ProofHistoryListModel.h"
#include "views/proofs/QualityChecklistListModel.h"
#include "views/proofs/ReservedMaterialListModel.h"
#include "views/shared/Typography.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using namespace orders_testing;
using namespace proofs_testing;

QStringList column(const QAbstractItemModel& model, int role = Qt::DisplayRole) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, 0).data(role).toString();
    }
    return texts;
}

// Each test gets a fresh TemporaryStore; the context reference can bind to it because store is
// declared first.
struct ProofsPanelListModels : ::testing::Test {
    TemporaryStore store;
    ModelContext& context = store.context();
};

TEST_F(ProofsPanelListModels, HistoryRowsGiveTitleStatusAndBadgeColourLatestFirst) {
    CustomerOrder* order = addOrder(context, "17");
    ProofRecord* first =
        addProof(context, order, 1, utc("2026-03-01T10:00:00.000Z"), ProofRecordStatus::sent);
    ProofRecord* second = addProof(context, order, 2, utc("2026-03-02T10:00:00.000Z"));
    ProofHistoryListModel model;
    FatalModelTester tester(&model);
    // Setting, clearing and setting the records again takes the model through a full
    // empty-and-refill cycle under the tester.
    model.setRecords({second, first});
    model.setRecords({});
    model.setRecords({second, first});
    EXPECT_EQ(column(model), (QStringList{"Rev 2 - Proof 17", "Rev 1 - Proof 17"}));
    EXPECT_EQ(column(model, ProofHistoryListModel::statusRole), (QStringList{"Ready", "Sent"}));
    EXPECT_EQ(model.index(1).data(ProofHistoryListModel::statusColorRole).value<QColor>(),
              badgeColor(ProofRecordStatus::sent));
    // The generated time is checked only for containing its year, leaving the rest of its format
    // open.
    const QString generated = model.index(0).data(ProofHistoryListModel::generatedRole).toString();
    EXPECT_TRUE(generated.contains("2026")) << generated.toStdString();
    // The accessible text starts with the title, then a comma and further text.
    EXPECT_TRUE(model.index(0).data(Qt::AccessibleTextRole).toString().startsWith("Rev 2 - Proof 17, "));
}

TEST_F(ProofsPanelListModels, LineRowsSayWhenPersonalizationOrNotesAreMissing) {
    OrderLineItem* mug = addLine(context, "Mug", 2);
    OrderLineItem* sign = addLine(context, "Sign");
    context.modify(sign, [](OrderLineItem& line) {
        line.personalization = "Ann & Bo";
        line.materialNotes = "Gold vinyl";
    });
    OrderLineListModel model;
    FatalModelTester tester(&model);
    // The mug has neither personalization nor notes, so its rows fall back to fixed wording while
    // the sign shows its own values.
    model.setRecords({mug, sign});
    EXPECT_EQ(column(model), (QStringList{"2x Mug", "1x Sign"}));
    EXPECT_EQ(column(model, OrderLineListModel::personalizationRole),
              (QStringList{"No personalization entered.", "Ann & Bo"}));
    EXPECT_EQ(column(model, OrderLineListModel::materialNotesRole),
              (QStringList{"No material notes.", "Gold vinyl"}));
}

TEST_F(ProofsPanelListModels, ChecklistRowsFollowTheChecklistAndMarkTheProofCheckByTheApproval) {
    CustomerOrder* order = addOrder(context, "17");
    QualityChecklistListModel model;
    FatalModelTester tester(&model);
    // The rows mirror ProofProductionService::qualityChecklist for the same order, in the same
    // order.
    model.showChecklist(*order);
    QStringList titles;
    for (const ProductionChecklistItem& item : ProofProductionService::qualityChecklist(*order)) {
        titles << item.title;
    }
    EXPECT_EQ(column(model), titles);
    EXPECT_EQ(model.index(0).data(QualityChecklistListModel::detailRole).toString(),
              "Proof status is Not Started.");
    // For a proof that has not started, the first row warns in orange and row 6 is dashed in blue.
    EXPECT_EQ(column(model, QualityChecklistListModel::symbolRole),
              (QStringList{"exclamationmark.circle.fill", "circle", "circle", "circle", "circle", "circle",
                           "circle.dashed", "circle"}));
    EXPECT_EQ(model.index(0).data(QualityChecklistListModel::symbolColorRole).value<QColor>(),
              namedColor(NamedColor::orange));
    EXPECT_EQ(model.index(6).data(QualityChecklistListModel::symbolColorRole).value<QColor>(),
              namedColor(NamedColor::blue));

    context.modify(order, [](CustomerOrder& o) { o.setProofApprovalStatus(ProofApprovalStatus::approved); });
    // showChecklist is called again so the rows are rebuilt from the approved order.
    model.showChecklist(*order);
    EXPECT_EQ(model.index(0).data(QualityChecklistListModel::symbolRole).toString(), "checkmark.circle.fill");
    EXPECT_EQ(model.index(0).data(QualityChecklistListModel::symbolColorRole).value<QColor>(),
              namedColor(NamedColor::green));
}

TEST_F(ProofsPanelListModels, ReservationRowsGiveTheMaterialAndItsQuantity) {
    // The reservations belong to no order; quantities are decimals, and "2.50" shows as "2.5" with
    // the trailing zero dropped.
    InventoryReservation* vinyl =
        context.insert(InventoryReservation(QUuid::createUuid(), nullptr, "Gold vinyl", dec("2.50"),
                                            utc("2026-03-02T08:00:00.000Z"), std::nullopt));
    InventoryReservation* tape =
        context.insert(InventoryReservation(QUuid::createUuid(), nullptr, "Transfer tape", dec("12"),
                                            utc("2026-03-02T08:00:00.000Z"), std::nullopt));
    ReservedMaterialListModel model;
    FatalModelTester tester(&model);
    model.setRecords({vinyl, tape});
    EXPECT_EQ(column(model), (QStringList{"Gold vinyl", "Transfer tape"}));
    EXPECT_EQ(column(model, ReservedMaterialListModel::quantityRole), (QStringList{"2.5", "12"}));
}

} // namespace
} // namespace tallowmere
