// MEP components placed from the tools' settings take the library part the tool places and that
// part's ports, set in the placed element's frame; the parts keep their ports in the project file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/MEPDefaults.hpp"
#include "ACAPI/MEPParts.hpp"
#include "ACAPI/MEPPorts.hpp"
#include "Core/DomainHooks.hpp"
#include "MEP/MEPStore.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ACAPI::MEP;

UniqueID Id (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

// The tests rely on what the sample project holds: placed elements whose library parts are the
// ones the tools are set to.
class MEPPlacementStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// An empty text means that the project opened. A fatal failure here keeps the test body
		// from running without the sample.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override
	{
		EXPECT_EQ (acstub::model::CheckDomains (acstub::model::TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	// The sample's first element of the class: the diffuser for terminals, the first pump for equipment.
	static API_Guid FirstOf (const API_Guid& classId)
	{
		API_ElemType type (API_ExternalElemID);
		type.classID = classId;
		GS::Array<API_Guid> list;
		// An empty list is answered with the null GUID, so the callers have to make sure that
		// something was found.
		EXPECT_EQ (ACAPI_Element_GetElemList (type, &list, 0, APINULLGuid), NoError);
		return list.IsEmpty () ? APINULLGuid : list[0];
	}

	template <typename Default>
	static UniqueID Place (const Default& settings, const API_Coord3D& at, const Orientation& orientation)
	{
		UniqueID placed;
		// Placing changes the project and so runs inside an undoable command. The command returns
		// only an error code, so the new id leaves the lambda through a captured variable.
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Place", [&] () -> GSErrCode {
			placed = settings.Place (at, orientation, std::nullopt).Unwrap ();
			return NoError;
		}), NoError);
		return placed;
	}

	static void ExpectNear (const API_Coord3D& actual, const API_Coord3D& expected)
	{
		EXPECT_NEAR (actual.x, expected.x, 1e-9);
		EXPECT_NEAR (actual.y, expected.y, 1e-9);
		EXPECT_NEAR (actual.z, expected.z, 1e-9);
	}
};

TEST_F (MEPPlacementStandInTest, AToolPlacesItsPartWithThePartsPortsTurnedWithTheElement)
{
	const API_Guid diffuserPart = Element::Get (Id (FirstOf (TerminalID))).Unwrap ().GetObjectId ();
	const API_Guid pumpPart = Element::Get (Id (FirstOf (EquipmentID))).Unwrap ().GetObjectId ();
	// A tool without a part answers with the null GUID, as the piping terminal below shows, so the
	// comparisons with the tools' parts count only once both parts are known to be set.
	ASSERT_NE (diffuserPart, APINULLGuid);
	ASSERT_NE (pumpPart, APINULLGuid);

	const TerminalDefault terminal = TerminalDefault::Create (ACAPI_GetToken (), Domain::Ventilation).Unwrap ();
	EXPECT_EQ (terminal.GetObjectId (), diffuserPart);
	// No part is made for piping terminals: the tool places none, with the kind's usual port.
	EXPECT_EQ (TerminalDefault::Create (ACAPI_GetToken (), Domain::Piping).Unwrap ().GetObjectId (), APINULLGuid);
	const EquipmentDefault equipment = EquipmentDefault::Create (ACAPI_GetToken ()).Unwrap ();
	EXPECT_EQ (equipment.GetObjectId (), pumpPart);

	Orientation facingY;
	// The length of 2 must have no effect: the supply port's direction comes back as (0, 1, 0),
	// and the pump's ports stand 0.3 m from its position, not 0.6 m.
	facingY.direction = { 0.0, 2.0, 0.0 };
	facingY.rotation = { 0.0, 0.0, 1.0 };
	const Element diffuser = Element::Get (Place (terminal, { 5.0, 5.0, 2.7 }, facingY)).Unwrap ();
	EXPECT_EQ (diffuser.GetObjectId (), diffuserPart);
	ASSERT_EQ (diffuser.GetPortIDs ().size (), 1u);
	const Port supply = Port::Get (diffuser.GetPortIDs ()[0]).Unwrap ();
	EXPECT_EQ (supply.GetName (), "Supply");
	EXPECT_EQ (supply.GetDomain ().Unwrap (), Domain::Ventilation);
	EXPECT_EQ (supply.GetShape (), ConnectorShape::Circular);
	EXPECT_DOUBLE_EQ (supply.GetWidth (), 0.16);
	ExpectNear (supply.GetPosition (), { 5.0, 5.0, 2.7 });
	ExpectNear (supply.GetOrientation ().direction, { 0.0, 1.0, 0.0 });

	const Element pump = Element::Get (Place (equipment, { 1.0, 2.0, 0.3 }, facingY)).Unwrap ();
	// The inlet is expected first and the outlet second. With the pump at y = 2.0 they land at y =
	// 2.0 - 0.3 = 1.7 and 2.0 + 0.3 = 2.3, and the inlet faces -y.
	ASSERT_EQ (pump.GetPortIDs ().size (), 2u);
	const Port inlet = Port::Get (pump.GetPortIDs ()[0]).Unwrap ();
	const Port outlet = Port::Get (pump.GetPortIDs ()[1]).Unwrap ();
	EXPECT_EQ (inlet.GetName (), "Inlet");
	EXPECT_EQ (outlet.GetName (), "Outlet");
	EXPECT_EQ (inlet.GetDomain ().Unwrap (), Domain::Piping);
	// The part's ports sit 0.3 m to either side along its direction, here the y axis.
	ExpectNear (inlet.GetPosition (), { 1.0, 1.7, 0.3 });
	ExpectNear (outlet.GetPosition (), { 1.0, 2.3, 0.3 });
	ExpectNear (inlet.GetOrientation ().direction, { 0.0, -1.0, 0.0 });
	EXPECT_DOUBLE_EQ (outlet.GetWidth (), 0.025);
}

TEST_F (MEPPlacementStandInTest, ThePartsKeepTheirPortsThroughTheProjectFile)
{
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	const TerminalDefault terminal = TerminalDefault::Create (ACAPI_GetToken (), Domain::Ventilation).Unwrap ();
	// The diffuser is placed only after the project was saved and read back, so it draws on the
	// tool and the part as the file kept them.
	const Element diffuser = Element::Get (Place (terminal, { 0.0, 0.0, 0.0 }, Orientation {})).Unwrap ();
	EXPECT_EQ (diffuser.GetPortIDs ().size (), 1u);
}

}
