/*
 * Compiles the Table template once for each record type of the schema, matching the extern
 * declarations in SchemaTables.h. A type declared extern there but missing here leaves its table's
 * members undefined when linking.
 */
#include "store/SchemaTables.h"

namespace tallowmere {

template class Table<Customer>;
template class Table<CustomerOrder>;
template class Table<OrderLineItem>;
template class Table<InventoryReservation>;
template class Table<Product>;
template class Table<InventoryMaterial>;
template class Table<DesignTemplate>;
template class Table<AIConfiguration>;
template class Table<AIProjectIdea>;
template class Table<AIPromptTemplate>;
template class Table<TemplateCategoryRecord>;
template class Table<TemplateMasterRecord>;
template class Table<CraftTemplate>;
template class Table<TemplateGenerationJob>;
template class Table<DuplicateReviewFlag>;
template class Table<ProofRecord>;
template class Table<BusinessSettings>;

} // namespace tallowmere
