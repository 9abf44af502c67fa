#pragma once

#include "models/AIProjectModels.h"
#include "models/BusinessSettings.h"
#include "models/Customer.h"
#include "models/DesignTemplate.h"
#include "models/InventoryMaterial.h"
#include "models/Order.h"
#include "models/Product.h"
#include "models/ProofRecord.h"
#include "models/library/CraftTemplate.h"
#include "models/library/TemplateAdministrationRecords.h"
#include "models/library/TemplateLibraryRecords.h"

namespace tallowmere {

// A fixed list of record types; the store opens one table per type, in this order.
template <class... R> struct RecordTypeList {};

// The record types the store is opened with, one a line, in the order of the system's record list.
// clang-format off
using TallowmereSchema = RecordTypeList<Customer,
                                        CustomerOrder,
                                        OrderLineItem,
                                        InventoryReservation,
                                        Product,
                                        InventoryMaterial,
                                        DesignTemplate,
                                        AIConfiguration,
                                        AIProjectIdea,
                                        AIPromptTemplate,
                                        TemplateCategoryRecord,
                                        TemplateMasterRecord,
                                        CraftTemplate,
                                        TemplateGenerationJob,
                                        DuplicateReviewFlag,
                                        ProofRecord,
                                        BusinessSettings>;
// clang-format on

} // namespace tallowmere
