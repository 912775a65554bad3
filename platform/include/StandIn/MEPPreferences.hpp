// The preference tables of the stand-in that the sample's builders and tests make directly: tables
// of every kind with their rows, and the reference and angle sets of Piping and Ventilation. These
// change the open project outside the undo history, as a project file that holds them would.
#pragma once

#include "ACAPI/MEPPreferenceTables.hpp"

#include <utility>
#include <vector>

namespace acstub {

struct MEPPreferenceRowSpec {
	std::vector<std::pair<ACAPI::MEP::PreferenceRowField, double>> values;
	GS::UniString description;
};

struct MEPPreferenceTableSpec {
	ACAPI::MEP::PreferenceTableKind   kind = ACAPI::MEP::PreferenceTableKind::PipeSegment;
	GS::UniString                     name;
	std::vector<MEPPreferenceRowSpec> rows;	// put into the kind's order
	bool                              editable = true;
	bool                              useIndividualSegmentLengths = false;
	double                            minimumSegmentationLength = 1.0;
	double                            maximumSegmentationLength = 6.0;
};

// Throws std::invalid_argument for a circular table whose rows are not one per id of its domain's
// reference set (when the set exists), a fitting row keyed by a reference id or an angle its
// domain's set lacks (when the set exists), or rows whose keys repeat.
API_Guid AddMEPPreferenceTableOfKind (const MEPPreferenceTableSpec& spec);

// The set of Ventilation or Piping; the entries are kept ascending.
void SetMEPReferenceSet (ACAPI::MEP::Domain domain, const GS::UniString& name, const std::vector<std::pair<UInt32, bool>>& ids, bool editable = true);
void SetMEPAngleSet (ACAPI::MEP::Domain domain, const GS::UniString& name, const std::vector<std::pair<double, bool>>& angles, bool editable = true);
// The editability of a stored table.
void SetMEPPreferenceTableEditable (const API_Guid& table, bool editable);

}
