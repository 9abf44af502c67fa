#pragma once

// The table of each record type of the schema is compiled once, in SchemaTables.cpp; every other
// source only refers to it, which keeps the store's code out of each file that uses the context.

#include "models/TallowmereSchema.h"
#include "store/Table.h"

namespace tallowmere {

extern template class Table<Customer>;
extern template class Table<CustomerOrder>;
extern template class Table<OrderLineItem>;
extern template class Table<InventoryReservation>;
extern template class Table<Product>;
extern template class Table<InventoryMaterial>;
extern template class Table<DesignTemplate>;
extern template class Table<AIConfiguration>;
extern template class Table<AIProjectIdea>;
extern template class Table<AIPromptTemplate>;
extern template class Table<TemplateCategoryRecord>;
extern template class Table<TemplateMasterRecord>;
extern template class Table<CraftTemplate>;
extern template class Table<TemplateGenerationJob>;
extern template class Table<DuplicateReviewFlag>;
extern template class Table<ProofRecord>;
extern template class Table<BusinessSettings>;

} // namespace tallowmere
