#pragma once

#include "models/library/CraftTemplate.h"
#include "models/library/TemplateLibraryRecords.h"

#include <QByteArray>
#include <QString>

namespace tallowmere::testing {

// The library's sample detailed templates: tests/golden/library-samples/<templateId>/ holds the master
// the sample is built from (master.json) and the expected record with its content (template.json),
// where every generated entry id reads "<uuid>".
inline constexpr const char* librarySamples = "library-samples";

QString librarySampleFolder(const QString& name);
TemplateMasterRecord goldenMaster(const QString& name);
// The record's fields (without its id and times) and its content as pretty JSON, numbers in plain
// notation and generated entry ids replaced.
QByteArray comparableTemplate(const CraftTemplate& craftTemplate);

} // namespace tallowmere::testing
