#pragma once

#include "python/lib/python_api.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace revod {

// ValidationReport: owns one complete report; its getters build new objects on every access
// and its renderings are computed on demand.
bool ready_report_class();
PyTypeObject& report_class();

PyObject* wrap_report(zezav_ivoridovid::ValidationReport report);

}  // namespace revod
