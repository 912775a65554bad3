// The words the MEP commands use for Archicad's MEP kinds, domains, shapes and display settings,
// the tables between them and Archicad's values, and the writers of MEP ids into answers.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/Result.hpp"

#include <optional>

namespace MEPVocabulary {

// The id of an object of the MEP interface, for this add-on.
ACAPI::MEP::UniqueID MEPIdOf (const API_Guid& guid);

// The name of the element's MEP kind; the empty text for an element of none (in the Archicad 29
// build electrical panels and devices are of none).
GS::UniString GetMEPElementTypeName (const API_Guid& guid);
// "Ventilation", "Piping", "CableCarrier", or the empty text.
GS::UniString GetMEPElementDomainName (const API_Guid& guid);

// A value's name; "Unknown" for a value outside the names.
GS::UniString MEPDomainNames (ACAPI::MEP::Domain domain);
GS::UniString MEPDomainNames (const ACAPI::Result<ACAPI::MEP::Domain>& domain);
GS::UniString MEPShapeNames (ACAPI::MEP::ConnectorShape shape);
// The value of a name, compared exactly in the names' order; none for any other text.
std::optional<ACAPI::MEP::Domain> MEPDomainFromName (const GS::UniString& name);
std::optional<ACAPI::MEP::ConnectorShape> MEPShapeFromName (const GS::UniString& name);

template <typename T>
struct MEPEnumName {
	T           value;
	const char* name;
};

extern const MEPEnumName<ACAPI::MEP::CutPlanePosition> CutPlanePositionNames[2];
extern const MEPEnumName<ACAPI::MEP::FloorPlanDisplayOption> FloorPlanDisplayOptionNames[4];
extern const MEPEnumName<ACAPI::MEP::ShowProjection> ShowProjectionNames[3];
extern const MEPEnumName<ACAPI::MEP::OnStoryVisibility> OnStoryVisibilityNames[2];
extern const MEPEnumName<ACAPI::MEP::ConnectionStyle> ConnectionStyleNames[3];
extern const MEPEnumName<ACAPI::MEP::PreferredTransitionPlacement> PreferredTransitionPlacementNames[2];
extern const MEPEnumName<ACAPI::MEP::FlowDirection> FlowDirectionNames[3];

// Adds field: the row's name when a row has the value; a value of no row adds nothing.
template <typename T, size_t N>
void AddMEPEnumName (GS::ObjectState& target, const char* field, const MEPEnumName<T> (&table)[N], T value)
{
	for (const MEPEnumName<T>& row : table)
		if (row.value == value) {
			target.Add (field, GS::UniString (row.name));
			return;
		}
}

// The value of the row whose name equals the text exactly; none for a text of no row.
template <typename T, size_t N>
std::optional<T> MEPEnumFromName (const MEPEnumName<T> (&table)[N], const GS::UniString& name)
{
	for (const MEPEnumName<T>& row : table)
		if (name == GS::UniString (row.name))
			return row.value;
	return std::nullopt;
}

// field: {"guid": text}.
void AddElementIdIfAvailable (GS::ObjectState& target, const char* field, const ACAPI::MEP::UniqueID& id);
// field: the guid text; the result form adds nothing for a failed result.
void AddGuidIfAvailable (GS::ObjectState& target, const char* field, const ACAPI::MEP::UniqueID& id);
void AddGuidIfAvailable (GS::ObjectState& target, const char* field, const ACAPI::Result<ACAPI::MEP::UniqueID>& id);

}
