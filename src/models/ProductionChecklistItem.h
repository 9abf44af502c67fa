#pragma once

#include "core/JsonFields.h"

#include <QString>
#include <QUuid>

namespace tallowmere {

// A titled check with what to do, whether it must be done before the work is finished, and whether
// it is done. Its keyed JSON form has the keys "id", "title", "detail", "isRequired" and
// "isComplete", written in that order.
struct ProductionChecklistItem {
    QUuid id;
    QString title;
    QString detail;
    bool isRequired = false;
    bool isComplete = false;

    // All five fields count; texts compare exactly.
    friend bool operator==(const ProductionChecklistItem& a, const ProductionChecklistItem& b) = default;

    static constexpr bool jsonKeysInFieldOrder = true;
    static const auto& jsonFields() {
        using I = ProductionChecklistItem;
        static const auto fields = std::tuple(
            jsonField("id", &I::id), jsonField("title", &I::title), jsonField("detail", &I::detail),
            jsonField("isRequired", &I::isRequired), jsonField("isComplete", &I::isComplete));
        return fields;
    }
};

} // namespace tallowmere
