/*
 * Implements ValidationProfile.rules(), turning the profile's rule listing into a list of tuples.
 * The method is installed through add_method, so the instance arrives as the single argument and
 * is checked before use.
 */
#include "python/lib/profile_rules_method.hpp"

#include "python/lib/boundary.hpp"
#include "python/lib/class_setup.hpp"
#include "python/lib/enumeration_classes.hpp"
#include "python/lib/python_values.hpp"
#include "python/lib/value_object.hpp"
#include "zezav_ivoridovid/validation/rule_registry.hpp"

namespace revod {
namespace {

namespace core = zezav_ivoridovid;

// (reported id, category, message or pattern, gating, file, clause, explanation) for one row.
PyObject* rule_tuple(const core::ListedRule& listed) {
    const core::Rule& rule = *listed.rule;
    // Each N passes a new reference without another increment; a null from any constructor makes
    // Py_BuildValue return null with that constructor's error pending.
    return Py_BuildValue("(NNNNNNN)", new_text(listed.reported_id), category_member(rule.category),
                         new_text(rule.message), new_text(rule.gating), new_text(listed.file), new_text(rule.clause),
                         new_text(rule.explanation));
}

PyObject* rules(PyObject*, PyObject* self) {
    return guarded([&]() -> PyObject* {
        // Called as ValidationProfile.rules(x), any x reaches here, hence the exact-type check.
        if (!check_instance(self, profile_class(), "rules")) return nullptr;
        const auto listed = core::rules_of_profile(value_of<core::ValidationProfile>(self));
        OwnedRef list(PyList_New(static_cast<Py_ssize_t>(listed.size())));
        if (!list) return nullptr;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            PyObject* row = rule_tuple(listed[i]);
            if (!row) return nullptr;
            // SET_ITEM takes over the row's reference; an early return frees the list, whose
            // unfilled slots are still null.
            PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), row);
        }
        return list.release();
    });
}

// The "--" line after the name gives the text signature.
PyMethodDef method{"rules", rules, METH_O,
     "rules()\n--\n\n"
     "The rules that can report under this profile, ordered by rule id: tuples of (rule id as reported, "
     "FailureCategory, message or its pattern with {} placeholders, the condition the rule applies beyond "
     "its profiles or '', source file of its row, the clauses of the standards that state the requirement, "
     "what the rule checks and how a producer usually fixes it in plain words). Empty for a profile that is "
     "not implemented."};

}  // namespace

PyMethodDef& profile_rules_method() { return method; }

}  // namespace revod
