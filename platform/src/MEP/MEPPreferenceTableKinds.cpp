// The preference table kinds of ACAPI::MEP: each getter and setter names its field and row address
// and hands over to the shared row work of MEPPreferenceTables.cpp.
#include "ACAPI/MEPPreferenceTables.hpp"

namespace ACAPI::MEP {

using F = PreferenceRowField;

// ---- Segment tables --------------------------------------------------------------------------

Result<void> SegmentPreferenceTableBase::Modifier::SetSegmentationLengths (double minimum, double maximum) { return SetLengths ("SetSegmentationLengths", minimum, maximum); }
// The return type is void, so a refusal (no undoable scope, a table that is gone or not editable)
// never reaches the caller. Code that must know reads GetUseIndividualSegmentLengths back. No
// method name is passed on because SetIndividualLengths spells out the logged name itself.
void SegmentPreferenceTableBase::Modifier::SetUseIndividualSegmentLengths (bool use) { SetIndividualLengths (use); }

// Named, not anonymous: the folder's sources are compiled as one unit.
namespace PreferenceTableKeys {}
using namespace PreferenceTableKeys;

namespace PreferenceTableKeys {
// Circular tables are keyed by one reference id. A double holds every UInt32 exactly, so the
// equality test of the row search stays reliable after the cast: key 7 becomes the single pair of
// ReferenceId and 7.0.
PreferenceRowKeyFields ReferenceKey (UInt32 key) { return { { F::ReferenceId, static_cast<double> (key) } }; }
}

// The quoted method name ends up in the logged call name, which faults are also injected by, so it
// has to change together with the method. The id travels as a double through Number and is cast
// back in ReferenceId.
Result<UInt32>        CircularSegmentPreferenceTableBase::GetReferenceId (UInt32 i) const { return ReferenceId ("GetReferenceId", F::ReferenceId, i); }
// The possible answers differ by cause: APIERR_BADID when the table is gone, APIERR_BADINDEX when
// i is not below the row count, APIERR_BADVALUE when the row stores nothing for the field.
Result<double>        CircularSegmentPreferenceTableBase::GetDiameter (UInt32 i) const { return Number ("GetDiameter", F::Diameter, i); }
Result<double>        CircularSegmentPreferenceTableBase::GetWallThickness (UInt32 i) const { return Number ("GetWallThickness", F::WallThickness, i); }
Result<GS::UniString> CircularSegmentPreferenceTableBase::GetDescription (UInt32 i) const { return Description ("GetDescription", i); }
// False and an error mean different things: false is for a row that exists but is empty or uses an
// undefined reference id, while a missing row or table is an error.
Result<bool>          CircularSegmentPreferenceTableBase::IsRowValid (UInt32 i) const { return RowValid ("IsRowValid", i); }
// The ByKey calls find their row by binary search, so they depend on the rows staying in reference
// id order. An unknown key answers APIERR_BADPARS, not the APIERR_BADINDEX of the index calls.
Result<bool>          CircularSegmentPreferenceTableBase::IsRowValidByKey (Key k) const { return RowValidByKey ("IsRowValidByKey", ReferenceKey (k)); }
Result<double>        CircularSegmentPreferenceTableBase::GetDiameterByKey (Key k) const { return NumberByKey ("GetDiameterByKey", F::Diameter, ReferenceKey (k)); }
Result<double>        CircularSegmentPreferenceTableBase::GetWallThicknessByKey (Key k) const { return NumberByKey ("GetWallThicknessByKey", F::WallThickness, ReferenceKey (k)); }
Result<GS::UniString> CircularSegmentPreferenceTableBase::GetDescriptionByKey (Key k) const { return DescriptionByKey ("GetDescriptionByKey", ReferenceKey (k)); }

// On an emptied row this call has to come before the wall thickness, which is refused until the
// row has its diameter. A negative or non-finite v is refused and leaves the row as it was.
Result<void> CircularSegmentPreferenceTableBase::Modifier::SetDiameter (UInt32 i, double v) { return SetNumber ("SetDiameter", F::Diameter, i, v); }
Result<void> CircularSegmentPreferenceTableBase::Modifier::SetDiameterByKey (Key k, double v) { return SetNumberByKey ("SetDiameterByKey", F::Diameter, ReferenceKey (k), v); }
// Answers APIERR_BADVALUE while the row of the key is empty, even when v itself is acceptable.
Result<void> CircularSegmentPreferenceTableBase::Modifier::SetWallThicknessByKey (Key k, double v) { return SetNumberByKey ("SetWallThicknessByKey", F::WallThickness, ReferenceKey (k), v); }
// The text is stored whether or not the row is empty, but a later EmptyRow clears it again.
Result<void> CircularSegmentPreferenceTableBase::Modifier::SetDescription (UInt32 i, const GS::UniString& t) { return SetDescriptionAt ("SetDescription", i, t); }
Result<void> CircularSegmentPreferenceTableBase::Modifier::SetDescriptionByKey (Key k, const GS::UniString& t) { return SetDescriptionAtKey ("SetDescriptionByKey", ReferenceKey (k), t); }
// The row itself stays, with its reference id, so the indices of the other rows do not move and
// the key still finds it.
Result<void> CircularSegmentPreferenceTableBase::Modifier::EmptyRow (UInt32 i) { return EmptyRowAt ("EmptyRow", i); }
Result<void> CircularSegmentPreferenceTableBase::Modifier::EmptyRowByKey (Key k) { return EmptyRowAtKey ("EmptyRowByKey", ReferenceKey (k)); }

// Value tables have no key: a row is known by its index alone, and that index can change whenever
// a value is set, added or deleted.
Result<double>        ValueSegmentPreferenceTableBase::GetValue (UInt32 i) const { return Number ("GetValue", F::Value, i); }
Result<GS::UniString> ValueSegmentPreferenceTableBase::GetDescription (UInt32 i) const { return Description ("GetDescription", i); }

// Returns the row's new index, because the table stays sorted by value. With 0.1, 0.2, 0.3,
// SetValue (0, 0.25) takes the first row out and puts it back between 0.2 and 0.3, so the answer
// is 1. Later calls must use that index and not the old one.
Result<UInt32> ValueSegmentPreferenceTableBase::Modifier::SetValue (UInt32 i, double v) { return SetSortedValue ("SetValue", i, v); }
// Changes the text only, so unlike SetValue the row keeps its place and no new index is returned.
Result<void>   ValueSegmentPreferenceTableBase::Modifier::SetDescription (UInt32 i, const GS::UniString& t) { return SetDescriptionAt ("SetDescription", i, t); }
Result<UInt32> ValueSegmentPreferenceTableBase::Modifier::AddNewPreference () { return AddSortedRow ("AddNewPreference"); }
// Rows behind the deleted one move down by one, so a loop that deletes several rows should run
// from the highest index to the lowest.
Result<void>   ValueSegmentPreferenceTableBase::Modifier::Delete (UInt32 i) { return DeleteRowAt ("Delete", i); }

// ---- Elbow tables ----------------------------------------------------------------------------

PreferenceRowKeyFields ElbowPreferenceTableBase::KeyFields (const Key& key)
{
	// The order of the pairs matters: the rows are sorted and searched by reference id first and
	// angle second. The keys (1, 0.5), (1, 1.5), (2, 0.5) are in order, and swapping the pairs
	// here would make the binary search miss rows. The angle is compared exactly, so it has to be
	// the same double as the stored one.
	return { { F::ReferenceId, static_cast<double> (key.referenceId) }, { F::Angle, key.angle } };
}

// The reference id and the angle form the key and have getters but no setters, since changing them
// in place could break the sorted order. To give a row another key, delete it and add a new one.
Result<UInt32>        ElbowPreferenceTableBase::GetReferenceId (UInt32 i) const { return ReferenceId ("GetReferenceId", F::ReferenceId, i); }
Result<double>        ElbowPreferenceTableBase::GetAngle (UInt32 i) const { return Number ("GetAngle", F::Angle, i); }
Result<double>        ElbowPreferenceTableBase::GetDiameter (UInt32 i) const { return Number ("GetDiameter", F::Diameter, i); }
Result<double>        ElbowPreferenceTableBase::GetRadius (UInt32 i) const { return Number ("GetRadius", F::Radius, i); }
Result<GS::UniString> ElbowPreferenceTableBase::GetDescription (UInt32 i) const { return Description ("GetDescription", i); }
// The verdict looks beyond the table: the row's reference id and angle are checked against the
// sets of the table's domain, so it can change without any edit of the row.
Result<bool>          ElbowPreferenceTableBase::IsRowValid (UInt32 i) const { return RowValid ("IsRowValid", i); }
Result<bool>          ElbowPreferenceTableBase::IsRowValidByKey (const Key& k) const { return RowValidByKey ("IsRowValidByKey", KeyFields (k)); }
// Finds the row of both key parts and then reads it just as the index call does, so the two give
// the same number for the same row.
Result<double>        ElbowPreferenceTableBase::GetDiameterByKey (const Key& k) const { return NumberByKey ("GetDiameterByKey", F::Diameter, KeyFields (k)); }
Result<double>        ElbowPreferenceTableBase::GetRadiusByKey (const Key& k) const { return NumberByKey ("GetRadiusByKey", F::Radius, KeyFields (k)); }
Result<GS::UniString> ElbowPreferenceTableBase::GetDescriptionByKey (const Key& k) const { return DescriptionByKey ("GetDescriptionByKey", KeyFields (k)); }

// A row made by AddNewRow starts with diameter and radius at 0, so both setters are normally
// called after it.
Result<void>   ElbowPreferenceTableBase::Modifier::SetDiameter (UInt32 i, double v) { return SetNumber ("SetDiameter", F::Diameter, i, v); }
Result<void>   ElbowPreferenceTableBase::Modifier::SetRadius (UInt32 i, double v) { return SetNumber ("SetRadius", F::Radius, i, v); }
Result<void>   ElbowPreferenceTableBase::Modifier::SetDescription (UInt32 i, const GS::UniString& t) { return SetDescriptionAt ("SetDescription", i, t); }
// Only the value is written, never the key parts, so the row keeps its index.
Result<void>   ElbowPreferenceTableBase::Modifier::SetDiameterByKey (const Key& k, double v) { return SetNumberByKey ("SetDiameterByKey", F::Diameter, KeyFields (k), v); }
Result<void>   ElbowPreferenceTableBase::Modifier::SetRadiusByKey (const Key& k, double v) { return SetNumberByKey ("SetRadiusByKey", F::Radius, KeyFields (k), v); }
Result<void>   ElbowPreferenceTableBase::Modifier::SetDescriptionByKey (const Key& k, const GS::UniString& t) { return SetDescriptionAtKey ("SetDescriptionByKey", KeyFields (k), t); }
// Returns the index where the row was put in key order, and rows behind it move up by one. An
// undefined reference id or angle and a key that is already there are refused before anything is
// inserted.
Result<UInt32> ElbowPreferenceTableBase::Modifier::AddNewRow (const Key& k) { return AddKeyedRow ("AddNewRow", KeyFields (k)); }
// Indices above i drop by one afterwards. DeleteRowByKey avoids that bookkeeping when several rows
// are to go.
Result<void>   ElbowPreferenceTableBase::Modifier::DeleteRow (UInt32 i) { return DeleteRowAt ("DeleteRow", i); }
Result<void>   ElbowPreferenceTableBase::Modifier::DeleteRowByKey (const Key& k) { return DeleteRowAtKey ("DeleteRowByKey", KeyFields (k)); }

// ---- Branch tables ---------------------------------------------------------------------------

PreferenceRowKeyFields BranchPreferenceTableBase::KeyFields (const Key& key)
{
	// Three parts, compared from left to right: main axis id, then angle, then branch axis id. So
	// (1, 0.5, 9) sorts before (1, 1.5, 2), because the angle decides before the branch id is
	// looked at. The pairs must keep this order to match the stored rows.
	return { { F::MainAxisReferenceId, static_cast<double> (key.mainAxisReferenceId) },
			 { F::BranchAxisAngle, key.branchAxisAngle },
			 { F::BranchAxisReferenceId, static_cast<double> (key.branchAxisReferenceId) } };
}

// Main and branch ids are both checked against the one reference set of the table's domain; there
// is no separate set for branches.
Result<UInt32>        BranchPreferenceTableBase::GetMainAxisReferenceId (UInt32 i) const { return ReferenceId ("GetMainAxisReferenceId", F::MainAxisReferenceId, i); }
Result<UInt32>        BranchPreferenceTableBase::GetBranchAxisReferenceId (UInt32 i) const { return ReferenceId ("GetBranchAxisReferenceId", F::BranchAxisReferenceId, i); }
Result<double>        BranchPreferenceTableBase::GetBranchAxisAngle (UInt32 i) const { return Number ("GetBranchAxisAngle", F::BranchAxisAngle, i); }
Result<double>        BranchPreferenceTableBase::GetMainAxisDiameter (UInt32 i) const { return Number ("GetMainAxisDiameter", F::MainAxisDiameter, i); }
Result<double>        BranchPreferenceTableBase::GetBranchAxisDiameter (UInt32 i) const { return Number ("GetBranchAxisDiameter", F::BranchAxisDiameter, i); }
Result<double>        BranchPreferenceTableBase::GetLength (UInt32 i) const { return Number ("GetLength", F::Length, i); }
// This is the one length-like field of the table that may be negative, so callers must not take
// its sign for granted.
Result<double>        BranchPreferenceTableBase::GetBranchOffset (UInt32 i) const { return Number ("GetBranchOffset", F::BranchOffset, i); }
Result<double>        BranchPreferenceTableBase::GetConnectionLength (UInt32 i) const { return Number ("GetConnectionLength", F::ConnectionLength, i); }
Result<GS::UniString> BranchPreferenceTableBase::GetDescription (UInt32 i) const { return Description ("GetDescription", i); }
// Both reference ids and the angle have to be defined for true; one undefined part is enough for
// false.
Result<bool>          BranchPreferenceTableBase::IsRowValid (UInt32 i) const { return RowValid ("IsRowValid", i); }
Result<bool>          BranchPreferenceTableBase::IsRowValidByKey (const Key& k) const { return RowValidByKey ("IsRowValidByKey", KeyFields (k)); }
// All three key parts must match one row. There is no nearest match, so a key that differs only
// slightly in its angle answers APIERR_BADPARS.
Result<double>        BranchPreferenceTableBase::GetMainAxisDiameterByKey (const Key& k) const { return NumberByKey ("GetMainAxisDiameterByKey", F::MainAxisDiameter, KeyFields (k)); }
Result<double>        BranchPreferenceTableBase::GetBranchAxisDiameterByKey (const Key& k) const { return NumberByKey ("GetBranchAxisDiameterByKey", F::BranchAxisDiameter, KeyFields (k)); }
Result<double>        BranchPreferenceTableBase::GetLengthByKey (const Key& k) const { return NumberByKey ("GetLengthByKey", F::Length, KeyFields (k)); }
Result<double>        BranchPreferenceTableBase::GetBranchOffsetByKey (const Key& k) const { return NumberByKey ("GetBranchOffsetByKey", F::BranchOffset, KeyFields (k)); }
Result<double>        BranchPreferenceTableBase::GetConnectionLengthByKey (const Key& k) const { return NumberByKey ("GetConnectionLengthByKey", F::ConnectionLength, KeyFields (k)); }
Result<GS::UniString> BranchPreferenceTableBase::GetDescriptionByKey (const Key& k) const { return DescriptionByKey ("GetDescriptionByKey", KeyFields (k)); }

// Diameters must be finite and not negative. The value is not compared with the other fields of
// the row, so a branch diameter above the main one is accepted.
Result<void>   BranchPreferenceTableBase::Modifier::SetMainAxisDiameter (UInt32 i, double v) { return SetNumber ("SetMainAxisDiameter", F::MainAxisDiameter, i, v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetBranchAxisDiameter (UInt32 i, double v) { return SetNumber ("SetBranchAxisDiameter", F::BranchAxisDiameter, i, v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetLength (UInt32 i, double v) { return SetNumber ("SetLength", F::Length, i, v); }
// Accepts any finite number: -0.1 is stored here, while SetLength and SetConnectionLength refuse
// it with APIERR_BADVALUE.
Result<void>   BranchPreferenceTableBase::Modifier::SetBranchOffset (UInt32 i, double v) { return SetNumber ("SetBranchOffset", F::BranchOffset, i, v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetConnectionLength (UInt32 i, double v) { return SetNumber ("SetConnectionLength", F::ConnectionLength, i, v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetDescription (UInt32 i, const GS::UniString& t) { return SetDescriptionAt ("SetDescription", i, t); }
// The setters by key each search the row anew and are logged as separate calls. When several
// fields of one row are set, a refusal in the middle leaves the earlier ones changed.
Result<void>   BranchPreferenceTableBase::Modifier::SetMainAxisDiameterByKey (const Key& k, double v) { return SetNumberByKey ("SetMainAxisDiameterByKey", F::MainAxisDiameter, KeyFields (k), v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetBranchAxisDiameterByKey (const Key& k, double v) { return SetNumberByKey ("SetBranchAxisDiameterByKey", F::BranchAxisDiameter, KeyFields (k), v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetLengthByKey (const Key& k, double v) { return SetNumberByKey ("SetLengthByKey", F::Length, KeyFields (k), v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetBranchOffsetByKey (const Key& k, double v) { return SetNumberByKey ("SetBranchOffsetByKey", F::BranchOffset, KeyFields (k), v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetConnectionLengthByKey (const Key& k, double v) { return SetNumberByKey ("SetConnectionLengthByKey", F::ConnectionLength, KeyFields (k), v); }
Result<void>   BranchPreferenceTableBase::Modifier::SetDescriptionByKey (const Key& k, const GS::UniString& t) { return SetDescriptionAtKey ("SetDescriptionByKey", KeyFields (k), t); }
// The new row starts with its diameters, length, offset and connection length at 0, to be filled
// by the setters through the returned index or the same key.
Result<UInt32> BranchPreferenceTableBase::Modifier::AddNewRow (const Key& k) { return AddKeyedRow ("AddNewRow", KeyFields (k)); }
Result<void>   BranchPreferenceTableBase::Modifier::DeleteRow (UInt32 i) { return DeleteRowAt ("DeleteRow", i); }
// The key must be complete: there is no way here to delete all rows of a main axis id in one call.
Result<void>   BranchPreferenceTableBase::Modifier::DeleteRowByKey (const Key& k) { return DeleteRowAtKey ("DeleteRowByKey", KeyFields (k)); }

// ---- Transition tables -----------------------------------------------------------------------

PreferenceRowKeyFields TransitionPreferenceTableBase::KeyFields (const Key& key)
{
	// Begin and end are not interchangeable: (3, 5) and (5, 3) are two keys and may both have a
	// row. The begin id is compared first, so (3, 9) sorts before (5, 1).
	return { { F::BeginReferenceId, static_cast<double> (key.beginReferenceId) }, { F::EndReferenceId, static_cast<double> (key.endReferenceId) } };
}

// Like the other key fields the two ids are read-only here; a row changes its ends by being
// deleted and added again.
Result<UInt32>        TransitionPreferenceTableBase::GetBeginReferenceId (UInt32 i) const { return ReferenceId ("GetBeginReferenceId", F::BeginReferenceId, i); }
Result<UInt32>        TransitionPreferenceTableBase::GetEndReferenceId (UInt32 i) const { return ReferenceId ("GetEndReferenceId", F::EndReferenceId, i); }
Result<double>        TransitionPreferenceTableBase::GetBeginDiameter (UInt32 i) const { return Number ("GetBeginDiameter", F::BeginDiameter, i); }
Result<double>        TransitionPreferenceTableBase::GetEndDiameter (UInt32 i) const { return Number ("GetEndDiameter", F::EndDiameter, i); }
Result<GS::UniString> TransitionPreferenceTableBase::GetDescription (UInt32 i) const { return Description ("GetDescription", i); }
Result<bool>          TransitionPreferenceTableBase::IsRowValid (UInt32 i) const { return RowValid ("IsRowValid", i); }
// A caller that looks for a transition in either direction has to ask twice, with begin and end
// swapped.
Result<bool>          TransitionPreferenceTableBase::IsRowValidByKey (const Key& k) const { return RowValidByKey ("IsRowValidByKey", KeyFields (k)); }
Result<double>        TransitionPreferenceTableBase::GetBeginDiameterByKey (const Key& k) const { return NumberByKey ("GetBeginDiameterByKey", F::BeginDiameter, KeyFields (k)); }
Result<double>        TransitionPreferenceTableBase::GetEndDiameterByKey (const Key& k) const { return NumberByKey ("GetEndDiameterByKey", F::EndDiameter, KeyFields (k)); }
Result<GS::UniString> TransitionPreferenceTableBase::GetDescriptionByKey (const Key& k) const { return DescriptionByKey ("GetDescriptionByKey", KeyFields (k)); }

// The diameters are plain values of the row and do not take part in its sorting, so setting them
// leaves the index alone.
Result<void>   TransitionPreferenceTableBase::Modifier::SetBeginDiameter (UInt32 i, double v) { return SetNumber ("SetBeginDiameter", F::BeginDiameter, i, v); }
Result<void>   TransitionPreferenceTableBase::Modifier::SetEndDiameter (UInt32 i, double v) { return SetNumber ("SetEndDiameter", F::EndDiameter, i, v); }
Result<void>   TransitionPreferenceTableBase::Modifier::SetDescription (UInt32 i, const GS::UniString& t) { return SetDescriptionAt ("SetDescription", i, t); }
Result<void>   TransitionPreferenceTableBase::Modifier::SetBeginDiameterByKey (const Key& k, double v) { return SetNumberByKey ("SetBeginDiameterByKey", F::BeginDiameter, KeyFields (k), v); }
Result<void>   TransitionPreferenceTableBase::Modifier::SetEndDiameterByKey (const Key& k, double v) { return SetNumberByKey ("SetEndDiameterByKey", F::EndDiameter, KeyFields (k), v); }
Result<void>   TransitionPreferenceTableBase::Modifier::SetDescriptionByKey (const Key& k, const GS::UniString& t) { return SetDescriptionAtKey ("SetDescriptionByKey", KeyFields (k), t); }
// Besides the two diameters, the new row gets a third value at 0 that depends on the table's kind:
// a length for pipes, an angle for ducts.
Result<UInt32> TransitionPreferenceTableBase::Modifier::AddNewRow (const Key& k) { return AddKeyedRow ("AddNewRow", KeyFields (k)); }
Result<void>   TransitionPreferenceTableBase::Modifier::DeleteRow (UInt32 i) { return DeleteRowAt ("DeleteRow", i); }
Result<void>   TransitionPreferenceTableBase::Modifier::DeleteRowByKey (const Key& k) { return DeleteRowAtKey ("DeleteRowByKey", KeyFields (k)); }

// Only pipe transitions are given a length when a row is added, which is why these calls sit here
// and not in the shared base.
Result<double> PipeTransitionPreferenceTable::GetLength (UInt32 i) const { return Number ("GetLength", F::Length, i); }
Result<double> PipeTransitionPreferenceTable::GetLengthByKey (const Key& k) const { return NumberByKey ("GetLengthByKey", F::Length, KeyFields (k)); }
// Follows the rule for lengths: finite and not negative.
Result<void>   PipeTransitionPreferenceTable::Modifier::SetLength (UInt32 i, double v) { return SetNumber ("SetLength", F::Length, i, v); }
Result<void>   PipeTransitionPreferenceTable::Modifier::SetLengthByKey (const Key& k, double v) { return SetNumberByKey ("SetLengthByKey", F::Length, KeyFields (k), v); }

// In duct transitions the angle is a value and not part of the key. Adding a row therefore does
// not look it up in the angle set, in contrast to the angle of elbows and branches.
Result<double> DuctTransitionPreferenceTable::GetAngle (UInt32 i) const { return Number ("GetAngle", F::Angle, i); }
Result<double> DuctTransitionPreferenceTable::GetAngleByKey (const Key& k) const { return NumberByKey ("GetAngleByKey", F::Angle, KeyFields (k)); }
// Any finite angle is accepted, negative ones too, and the rows are not sorted again because the
// key is unchanged.
Result<void>   DuctTransitionPreferenceTable::Modifier::SetAngle (UInt32 i, double v) { return SetNumber ("SetAngle", F::Angle, i, v); }
Result<void>   DuctTransitionPreferenceTable::Modifier::SetAngleByKey (const Key& k, double v) { return SetNumberByKey ("SetAngleByKey", F::Angle, KeyFields (k), v); }

// ---- Get of each kind ------------------------------------------------------------------------

#define ORVAK_TABLE_GET(Name, Kind)                                                                  \
	Result<Name> Name::Get (const UniqueID& id)                                                      \
	{                                                                                                \
		if (std::optional<Error> refused = CheckGet ("ACAPI::MEP::" #Name "::Get", id, PreferenceTableKind::Kind)) \
			return *refused;                                                                         \
		return Name (id, PreferenceTableKind::Kind);                                                 \
	}

// Each line pairs a class with its kind, and the kind decides which stored table an id may name:
// an elbow table's id given to the pipe segment Get answers APIERR_BADID. The returned object
// carries the id and kind and no copy of the table, so every later call looks the table up again
// and can find it gone.
ORVAK_TABLE_GET (PipeSegmentPreferenceTable, PipeSegment)
ORVAK_TABLE_GET (DuctCircularSegmentPreferenceTable, DuctCircularSegment)
ORVAK_TABLE_GET (DuctRectangularSegmentPreferenceTable, DuctRectangularSegment)
ORVAK_TABLE_GET (CableCarrierSegmentPreferenceTable, CableCarrierSegment)
ORVAK_TABLE_GET (PipeElbowPreferenceTable, PipeElbow)
ORVAK_TABLE_GET (DuctElbowPreferenceTable, DuctElbow)
ORVAK_TABLE_GET (PipeBranchPreferenceTable, PipeBranch)
ORVAK_TABLE_GET (DuctBranchPreferenceTable, DuctBranch)
ORVAK_TABLE_GET (PipeTransitionPreferenceTable, PipeTransition)
ORVAK_TABLE_GET (DuctTransitionPreferenceTable, DuctTransition)

#undef ORVAK_TABLE_GET

// ---- Containers and sets ---------------------------------------------------------------------

#define ORVAK_CONTAINER_GET(Name, Domain_, Kind)                                                    \
	Result<Name> Name::Get (const API_Token& token)                                                  \
	{                                                                                                \
		if (std::optional<Error> refused = CheckGet ("ACAPI::MEP::" #Name "::Get", Domain::Domain_, token)) \
			return *refused;                                                                         \
		return Name (Domain::Domain_, PreferenceTableContainerKind::Kind, token);                    \
	}

ORVAK_CONTAINER_GET (PipeSegmentPreferenceTableContainer, Piping, Segment)
ORVAK_CONTAINER_GET (PipeElbowPreferenceTableContainer, Piping, Elbow)
ORVAK_CONTAINER_GET (PipeBranchPreferenceTableContainer, Piping, Branch)
ORVAK_CONTAINER_GET (PipeTransitionPreferenceTableContainer, Piping, Transition)
ORVAK_CONTAINER_GET (DuctSegmentPreferenceTableContainer, Ventilation, Segment)
ORVAK_CONTAINER_GET (DuctElbowPreferenceTableContainer, Ventilation, Elbow)
ORVAK_CONTAINER_GET (DuctBranchPreferenceTableContainer, Ventilation, Branch)
ORVAK_CONTAINER_GET (DuctTransitionPreferenceTableContainer, Ventilation, Transition)
ORVAK_CONTAINER_GET (CableCarrierSegmentPreferenceTableContainer, CableCarrier, Segment)

#undef ORVAK_CONTAINER_GET

Result<PipeTransitionPreferenceTableContainer> GetPipeTransitionPreferenceTableContainer (const API_Token& token) { return PipeTransitionPreferenceTableContainer::Get (token); }
// These two free functions only forward, so the call is logged under the container class's Get and
// not under the function's own name.
Result<DuctTransitionPreferenceTableContainer> GetDuctTransitionPreferenceTableContainer (const API_Token& token) { return DuctTransitionPreferenceTableContainer::Get (token); }

// Get checks the call and the token but not whether the domain has such a set. An object can thus
// be returned for a set that is not there: its Exists answers false, its size is 0 and its entry
// calls answer APIERR_BADID.
#define ORVAK_SET_GET(Name, Base, Domain_)                                                           \
	Result<Name> Name::Get (const API_Token& token)                                                  \
	{                                                                                                \
		if (std::optional<Error> refused = CheckGet ("ACAPI::MEP::" #Name "::Get", Domain::Domain_, token)) \
			return *refused;                                                                         \
		return Name (Domain::Domain_, token);                                                        \
	}

// Reference and angle sets exist here for piping and ventilation only. The domain passed on is
// what later picks the stored set, since the object holds just the domain and the token.
ORVAK_SET_GET (PipeReferenceSet, ReferenceSetBase, Piping)
ORVAK_SET_GET (DuctReferenceSet, ReferenceSetBase, Ventilation)
ORVAK_SET_GET (PipeAngleSet, AngleSetBase, Piping)
ORVAK_SET_GET (DuctAngleSet, AngleSetBase, Ventilation)

#undef ORVAK_SET_GET

}
