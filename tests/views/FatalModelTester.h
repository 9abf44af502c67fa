#pragma once

#include <QAbstractItemModelTester>

namespace tallowmere {

// Checks every answer of an item model while the test drives it. A wrong answer ends the test run:
// under GoogleTest the tester's other modes only log, so a broken model would pass.
class FatalModelTester : public QAbstractItemModelTester {
public:
    explicit FatalModelTester(QAbstractItemModel* model)
        : QAbstractItemModelTester(model, FailureReportingMode::Fatal) {}
};

} // namespace tallowmere
