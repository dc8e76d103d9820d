#pragma once

#include "python/lib/python_api.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace revod {

// The read-only records a report hands out: PdfObjectId, ValidationFailure with its
// Occurrences, ValidationCounts, DocumentFacts and ComplianceResult. Each wrap_* returns a new object owning a copy, or
// nullptr with the Python error set.
bool ready_record_classes();
PyTypeObject& object_id_class();
PyTypeObject& failure_class();
PyTypeObject& occurrence_class();
PyTypeObject& counts_class();
PyTypeObject& document_class();
PyTypeObject& compliance_class();

PyObject* wrap_object_id(zezav_ivoridovid::PdfObjectId id);
PyObject* wrap_failure(const zezav_ivoridovid::ValidationFailure& failure);
PyObject* wrap_counts(zezav_ivoridovid::ValidationCounts counts);
// Keeps only the four facts Python shows: version, encrypted, page and object counts.
PyObject* wrap_document(const zezav_ivoridovid::DocumentFacts& document);
PyObject* wrap_compliance(zezav_ivoridovid::ComplianceResult result);

}  // namespace revod
