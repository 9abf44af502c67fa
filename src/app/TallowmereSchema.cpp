/*
 * Supplies the ordered list of record types the store is opened with, built once and handed out by
 * reference.
 */
#include "app/TallowmereSchema.h"

#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"

namespace tallowmere {

const std::vector<RecordType>& TallowmereSchema::models() {
    // A function-local static is initialized once, on the first call, so every caller gets the
    // same vector in the listed order.
    static const std::vector<RecordType> models = {
        recordType<Customer>(),
        recordType<CustomerOrder>(),
        recordType<OrderLineItem>(),
        recordType<InventoryReservation>(),
        recordType<Product>(),
        recordType<InventoryMaterial>(),
        // DesignTemplate, AIConfiguration, AIProjectIdea, AIPromptTemplate, TemplateCategoryRecord,
        // TemplateMasterRecord, CraftTemplate, TemplateGenerationJob, DuplicateReviewFlag, ProofRecord
        recordType<BusinessSettings>(),
    };
    return models;
}

} // namespace tallowmere
