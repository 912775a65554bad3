// The sample's MEP preference tables beside "Round Duct" and "Steel Pipe": the reference and angle
// sets of Ventilation and Piping, a second circular table per domain that the office standard
// locks, the elbow, branch and transition tables, a rectangular duct table and a cable tray table.
#include "SampleParts.hpp"

#include "GSRoot/Guid.hpp"
#include "StandIn/MEPPreferences.hpp"

namespace {

using ACAPI::MEP::Domain;
using ACAPI::MEP::PreferenceRowField;
using ACAPI::MEP::PreferenceTableKind;
using F = PreferenceRowField;

// Fills the MEP preferences with sets of sizes and angles and with tables of segments and
// fittings. Each table is written as rows of field and value pairs through Row, wrapped by Table
// and passed on to the project. For ventilation and piping the reference and angle sets come
// first, and the fitting rows then use ids and angles from them. The numbers are repeated by hand
// from table to table, so a changed size has to be followed through its elbows, branches and
// transitions.
constexpr UInt64 SampleMEPPreferencesGuidSeed = 0x4D45505052454653ull;

// Takes the pairs by value and moves them on, so a braced list at the call is not copied again
// here. Which fields a row carries depends on the kind of its table, and nothing here checks that
// they fit.
acstub::MEPPreferenceRowSpec Row (std::vector<std::pair<PreferenceRowField, double>> values, const char* description = "")
{
	return { std::move (values), GS::UniString (description) };
}

// Tables are editable unless the last argument says otherwise; the two "(Standard)" tables pass
// false and are thereby locked.
acstub::MEPPreferenceTableSpec Table (PreferenceTableKind kind, const char* name, std::vector<acstub::MEPPreferenceRowSpec> rows, bool editable = true)
{
	acstub::MEPPreferenceTableSpec spec;
	spec.kind = kind;
	spec.name = name;
	spec.rows = std::move (rows);
	spec.editable = editable;
	return spec;
}

// The ids 100, 160 and 200 set up at the start are the ones that the circular segments, elbows,
// branches and transitions below refer to.
void AddVentilationTables ()
{
	acstub::SetMEPReferenceSet (Domain::Ventilation, "Duct Sizes", { { 100, true }, { 160, true }, { 200, true } });
	// The false flag on 60 degrees is deliberate: the last row of "Duct Elbows" depends on it to
	// show an invalid row. Setting it to true would lose that case.
	acstub::SetMEPAngleSet (Domain::Ventilation, "Duct Angles", { { 15.0, true }, { 30.0, true }, { 45.0, true }, { 60.0, false }, { 90.0, true } });
	// Lengths are in metres, so DN 160 has a diameter of 0.16 and a wall of 0.0006, which is 0.6
	// mm. The closing false locks the table.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::DuctCircularSegment, "Spiral Duct (Standard)", {
		Row ({ { F::ReferenceId, 100 }, { F::Diameter, 0.1 }, { F::WallThickness, 0.0005 } }, "DN 100"),
		Row ({ { F::ReferenceId, 160 }, { F::Diameter, 0.16 }, { F::WallThickness, 0.0006 } }, "DN 160"),
		Row ({ { F::ReferenceId, 200 }, { F::Diameter, 0.2 }, { F::WallThickness, 0.0008 } }, "DN 200") }, false));
	// Rectangular rows hold a single side length and no reference id, so they do not depend on the
	// reference set. Only the 0.2 row has a description; the others take Row's empty default.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::DuctRectangularSegment, "Rectangular Duct", {
		Row ({ { F::Value, 0.1 } }), Row ({ { F::Value, 0.2 } }, "Standard"), Row ({ { F::Value, 0.3 } }), Row ({ { F::Value, 0.4 } }) }));
	// The same id may appear once per angle, so a row is told apart by id and angle together. Both
	// 90 degree rows use a radius of 1.5 diameters: 0.1 gives 0.15 and 0.16 gives 0.24.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::DuctElbow, "Duct Elbows", {
		Row ({ { F::ReferenceId, 100 }, { F::Angle, 45.0 }, { F::Diameter, 0.1 }, { F::Radius, 0.1 } }),
		Row ({ { F::ReferenceId, 100 }, { F::Angle, 90.0 }, { F::Diameter, 0.1 }, { F::Radius, 0.15 } }),
		Row ({ { F::ReferenceId, 160 }, { F::Angle, 90.0 }, { F::Diameter, 0.16 }, { F::Radius, 0.24 } }, "Long radius"),
		// An angle the angle set keeps but does not define: Archicad marks the row invalid.
		Row ({ { F::ReferenceId, 160 }, { F::Angle, 60.0 }, { F::Diameter, 0.16 }, { F::Radius, 0.19 } }) }));
	// Main and branch each carry an id and a matching diameter, which have to be changed as a
	// pair: 200 goes with 0.2 and 160 with 0.16. The second row covers a slanted branch, at 45
	// degrees and with an offset other than zero.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::DuctBranch, "Duct Tees", {
		Row ({ { F::MainAxisReferenceId, 200 }, { F::BranchAxisAngle, 90.0 }, { F::BranchAxisReferenceId, 100 }, { F::MainAxisDiameter, 0.2 },
			   { F::BranchAxisDiameter, 0.1 }, { F::Length, 0.3 }, { F::BranchOffset, 0.0 }, { F::ConnectionLength, 0.05 } }),
		Row ({ { F::MainAxisReferenceId, 200 }, { F::BranchAxisAngle, 45.0 }, { F::BranchAxisReferenceId, 160 }, { F::MainAxisDiameter, 0.2 },
			   { F::BranchAxisDiameter, 0.16 }, { F::Length, 0.4 }, { F::BranchOffset, 0.02 }, { F::ConnectionLength, 0.05 } }) }));
	// Both rows run from the larger size to the smaller one, 160 to 100 and 200 to 160. Duct
	// transitions are described by an angle, whereas the pipe transitions below give a length.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::DuctTransition, "Duct Reducers", {
		Row ({ { F::BeginReferenceId, 160 }, { F::EndReferenceId, 100 }, { F::BeginDiameter, 0.16 }, { F::EndDiameter, 0.1 }, { F::Angle, 30.0 } }),
		Row ({ { F::BeginReferenceId, 200 }, { F::EndReferenceId, 160 }, { F::BeginDiameter, 0.2 }, { F::EndDiameter, 0.16 }, { F::Angle, 30.0 } }) }));
}

void AddPipingTables ()
{
	acstub::SetMEPReferenceSet (Domain::Piping, "Pipe Sizes", { { 20, true }, { 25, true }, { 32, true } });
	acstub::SetMEPAngleSet (Domain::Piping, "Pipe Angles", { { 45.0, true }, { 90.0, true } });
	// For these pipes the id is only a nominal size and not the diameter in millimetres: id 20
	// stands for 0.022 with a 0.001 wall, described as "22 x 1". Do not derive one from the other.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::PipeSegment, "Copper Pipe (Standard)", {
		Row ({ { F::ReferenceId, 20 }, { F::Diameter, 0.022 }, { F::WallThickness, 0.001 } }, "22 x 1"),
		Row ({ { F::ReferenceId, 25 }, { F::Diameter, 0.028 }, { F::WallThickness, 0.0012 } }, "28 x 1.2"),
		Row ({ { F::ReferenceId, 32 }, { F::Diameter, 0.035 }, { F::WallThickness, 0.0015 } }, "35 x 1.5") }, false));
	// The diameters are those of "Steel Pipe" in SampleMEP.cpp, 0.02 for id 20 and 0.025 for id
	// 25. The radius follows the diameter and not the angle, so both rows of id 20 have 0.03.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::PipeElbow, "Pipe Elbows", {
		Row ({ { F::ReferenceId, 20 }, { F::Angle, 45.0 }, { F::Diameter, 0.02 }, { F::Radius, 0.03 } }),
		Row ({ { F::ReferenceId, 20 }, { F::Angle, 90.0 }, { F::Diameter, 0.02 }, { F::Radius, 0.03 } }),
		Row ({ { F::ReferenceId, 25 }, { F::Angle, 90.0 }, { F::Diameter, 0.025 }, { F::Radius, 0.0375 } }, "3D bend") }));
	// Both tees share the 32 main, so the branch id tells them apart. The larger branch gets the
	// longer body, 0.065 instead of 0.06.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::PipeBranch, "Pipe Tees", {
		Row ({ { F::MainAxisReferenceId, 32 }, { F::BranchAxisAngle, 90.0 }, { F::BranchAxisReferenceId, 20 }, { F::MainAxisDiameter, 0.032 },
			   { F::BranchAxisDiameter, 0.02 }, { F::Length, 0.06 }, { F::BranchOffset, 0.0 }, { F::ConnectionLength, 0.02 } }),
		Row ({ { F::MainAxisReferenceId, 32 }, { F::BranchAxisAngle, 90.0 }, { F::BranchAxisReferenceId, 25 }, { F::MainAxisDiameter, 0.032 },
			   { F::BranchAxisDiameter, 0.025 }, { F::Length, 0.065 }, { F::BranchOffset, 0.0 }, { F::ConnectionLength, 0.02 } }) }));
	// The steps chain, 32 to 25 and 25 to 20, so a reduction from 32 to 20 has no row of its own.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::PipeTransition, "Pipe Reducers", {
		Row ({ { F::BeginReferenceId, 25 }, { F::EndReferenceId, 20 }, { F::BeginDiameter, 0.025 }, { F::EndDiameter, 0.02 }, { F::Length, 0.04 } }),
		Row ({ { F::BeginReferenceId, 32 }, { F::EndReferenceId, 25 }, { F::BeginDiameter, 0.032 }, { F::EndDiameter, 0.025 }, { F::Length, 0.045 } }) }));
}

}

void AddSampleMEPPreferences ()
{
	// Seeding comes before the first table is added, so that guids drawn while adding them start
	// from a known state. Reordering the calls below could hand the tables different guids.
	GS::Guid::SeedGenerator (SampleMEPPreferencesGuidSeed);
	AddVentilationTables ();
	AddPipingTables ();
	// Cable trays are described by width-like single values alone, so no reference or angle set is
	// prepared for them, and the table is told apart by its kind.
	acstub::AddMEPPreferenceTableOfKind (Table (PreferenceTableKind::CableCarrierSegment, "Cable Trays", {
		Row ({ { F::Value, 0.1 } }, "Tray 100"), Row ({ { F::Value, 0.2 } }, "Tray 200"), Row ({ { F::Value, 0.3 } }, "Tray 300") }));
}
