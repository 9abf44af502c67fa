#pragma once

#include "store/SchemaTables.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace tallowmere {

// One record type the store is opened with; `recordType<Customer>()` makes it from the type's declaration.
struct RecordType {
    QString name;
    std::type_index type;
    std::function<std::unique_ptr<TableBase>(TableOwner&)> makeTable;
};

template <class R> RecordType recordType() {
    return {R::declaration().typeName(), typeid(R), [](TableOwner& owner) -> std::unique_ptr<TableBase> {
                return std::make_unique<Table<R>>(owner);
            }};
}

// The record types of a list, in its order: `recordTypes(TallowmereSchema())`.
template <template <class...> class List, class... R> std::vector<RecordType> recordTypes(List<R...>) {
    return {recordType<R>()...};
}

} // namespace tallowmere
