// Writes IFC files as another program would, with IFC++'s own model and STEP writer, for the tests
// and benchmarks that open and merge them:
//   ifc_foreign_files OUT.ifc SCHEMA UNIT [WALLS | upper=LEVEL | shapes | services | fittings | network | booleans]
// SCHEMA is IFC4 or IFC2X3, UNIT m, mm or ft. Without WALLS the file holds a small house whose
// sizes the tests know (see tests/e2e/test_ifc_foreign.py), its upper storey 3 m up unless LEVEL
// says otherwise; with WALLS it holds that many walls in rows, for the benchmark; "shapes" holds
// columns and a beam of parametric sections, slabs with arcs, cut walls and mapped bodies;
// "services" two connected duct segments, a pipe segment and a duct fitting; "fittings" ducts
// joined by fittings; "network" a duct main with a tee, a branch and terminals; "booleans" bodies
// cut by and joined with other solids. IFC++ models IFC4 only, so an IFC2X3 file is written with
// the entities both schemas share and its attribute lists cut back to IFC2X3's.
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/writer/WriterSTEP.h>
#include <ifcpp/IFC4/include/IfcAirTerminal.h>
#include <ifcpp/IFC4/include/IfcAirTerminalType.h>
#include <ifcpp/IFC4/include/IfcAirTerminalTypeEnum.h>
#include <ifcpp/IFC4/include/IfcArbitraryClosedProfileDef.h>
#include <ifcpp/IFC4/include/IfcAxis2Placement2D.h>
#include <ifcpp/IFC4/include/IfcAxis2Placement3D.h>
#include <ifcpp/IFC4/include/IfcBeam.h>
#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcBooleanClippingResult.h>
#include <ifcpp/IFC4/include/IfcBooleanOperator.h>
#include <ifcpp/IFC4/include/IfcBooleanResult.h>
#include <ifcpp/IFC4/include/IfcBuilding.h>
#include <ifcpp/IFC4/include/IfcBuildingElementProxy.h>
#include <ifcpp/IFC4/include/IfcBuildingStorey.h>
#include <ifcpp/IFC4/include/IfcCShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList2D.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList3D.h>
#include <ifcpp/IFC4/include/IfcCartesianTransformationOperator3DnonUniform.h>
#include <ifcpp/IFC4/include/IfcCircle.h>
#include <ifcpp/IFC4/include/IfcCircleHollowProfileDef.h>
#include <ifcpp/IFC4/include/IfcCircleProfileDef.h>
#include <ifcpp/IFC4/include/IfcClosedShell.h>
#include <ifcpp/IFC4/include/IfcColumn.h>
#include <ifcpp/IFC4/include/IfcCompositeCurve.h>
#include <ifcpp/IFC4/include/IfcCompositeCurveSegment.h>
#include <ifcpp/IFC4/include/IfcConversionBasedUnit.h>
#include <ifcpp/IFC4/include/IfcDimensionCount.h>
#include <ifcpp/IFC4/include/IfcDimensionalExponents.h>
#include <ifcpp/IFC4/include/IfcDirection.h>
#include <ifcpp/IFC4/include/IfcDoor.h>
#include <ifcpp/IFC4/include/IfcDistributionElement.h>
#include <ifcpp/IFC4/include/IfcDistributionPort.h>
#include <ifcpp/IFC4/include/IfcDuctFitting.h>
#include <ifcpp/IFC4/include/IfcDuctSegment.h>
#include <ifcpp/IFC4/include/IfcDuctSegmentType.h>
#include <ifcpp/IFC4/include/IfcDuctSegmentTypeEnum.h>
#include <ifcpp/IFC4/include/IfcFlowFitting.h>
#include <ifcpp/IFC4/include/IfcFlowTerminal.h>
#include <ifcpp/IFC4/include/IfcPipeSegmentType.h>
#include <ifcpp/IFC4/include/IfcPipeSegmentTypeEnum.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByType.h>
#include <ifcpp/IFC4/include/IfcFlowDirectionEnum.h>
#include <ifcpp/IFC4/include/IfcRelConnectsPortToElement.h>
#include <ifcpp/IFC4/include/IfcRelConnectsPorts.h>
#include <ifcpp/IFC4/include/IfcRelNests.h>
#include <ifcpp/IFC4/include/IfcFlowSegment.h>
#include <ifcpp/IFC4/include/IfcPipeSegment.h>
#include <ifcpp/IFC4/include/IfcExtrudedAreaSolid.h>
#include <ifcpp/IFC4/include/IfcFace.h>
#include <ifcpp/IFC4/include/IfcFaceOuterBound.h>
#include <ifcpp/IFC4/include/IfcFacetedBrep.h>
#include <ifcpp/IFC4/include/IfcGeometricRepresentationContext.h>
#include <ifcpp/IFC4/include/IfcGloballyUniqueId.h>
#include <ifcpp/IFC4/include/IfcHalfSpaceSolid.h>
#include <ifcpp/IFC4/include/IfcIShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcIdentifier.h>
#include <ifcpp/IFC4/include/IfcIndexedPolyCurve.h>
#include <ifcpp/IFC4/include/IfcLShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcLocalPlacement.h>
#include <ifcpp/IFC4/include/IfcLogical.h>
#include <ifcpp/IFC4/include/IfcMappedItem.h>
#include <ifcpp/IFC4/include/IfcMeasureWithUnit.h>
#include <ifcpp/IFC4/include/IfcNonNegativeLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcOpeningElement.h>
#include <ifcpp/IFC4/include/IfcParameterValue.h>
#include <ifcpp/IFC4/include/IfcPlane.h>
#include <ifcpp/IFC4/include/IfcPlaneAngleMeasure.h>
#include <ifcpp/IFC4/include/IfcPolyLoop.h>
#include <ifcpp/IFC4/include/IfcPolygonalBoundedHalfSpace.h>
#include <ifcpp/IFC4/include/IfcPolyline.h>
#include <ifcpp/IFC4/include/IfcPositiveInteger.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcProductDefinitionShape.h>
#include <ifcpp/IFC4/include/IfcProfileTypeEnum.h>
#include <ifcpp/IFC4/include/IfcProject.h>
#include <ifcpp/IFC4/include/IfcInteger.h>
#include <ifcpp/IFC4/include/IfcPropertyEnumeratedValue.h>
#include <ifcpp/IFC4/include/IfcPropertySet.h>
#include <ifcpp/IFC4/include/IfcReal.h>
#include <ifcpp/IFC4/include/IfcPropertySingleValue.h>
#include <ifcpp/IFC4/include/IfcRatioMeasure.h>
#include <ifcpp/IFC4/include/IfcReal.h>
#include <ifcpp/IFC4/include/IfcRectangleHollowProfileDef.h>
#include <ifcpp/IFC4/include/IfcRectangleProfileDef.h>
#include <ifcpp/IFC4/include/IfcRelAggregates.h>
#include <ifcpp/IFC4/include/IfcRelContainedInSpatialStructure.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByProperties.h>
#include <ifcpp/IFC4/include/IfcRelFillsElement.h>
#include <ifcpp/IFC4/include/IfcRelVoidsElement.h>
#include <ifcpp/IFC4/include/IfcRepresentationMap.h>
#include <ifcpp/IFC4/include/IfcSIPrefix.h>
#include <ifcpp/IFC4/include/IfcSIUnit.h>
#include <ifcpp/IFC4/include/IfcSIUnitName.h>
#include <ifcpp/IFC4/include/IfcShapeRepresentation.h>
#include <ifcpp/IFC4/include/IfcSite.h>
#include <ifcpp/IFC4/include/IfcSlab.h>
#include <ifcpp/IFC4/include/IfcSpace.h>
#include <ifcpp/IFC4/include/IfcTShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcText.h>
#include <ifcpp/IFC4/include/IfcTransitionCode.h>
#include <ifcpp/IFC4/include/IfcTriangulatedFaceSet.h>
#include <ifcpp/IFC4/include/IfcTrimmedCurve.h>
#include <ifcpp/IFC4/include/IfcTrimmingPreference.h>
#include <ifcpp/IFC4/include/IfcUShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcUnitAssignment.h>
#include <ifcpp/IFC4/include/IfcUnitEnum.h>
#include <ifcpp/IFC4/include/IfcWall.h>
#include <ifcpp/IFC4/include/IfcWallStandardCase.h>
#include <ifcpp/IFC4/include/IfcZShapeProfileDef.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

class Writer {
public:
	Writer (bool ifc2x3, double unit) : ifc2x3 (ifc2x3), unit (unit) { model = std::make_shared<BuildingModel> (); }

	template <class T>
	shared_ptr<T> Add ()
	{
		auto entity = std::make_shared<T> (++lastId);
		model->insertEntity (entity);
		return entity;
	}

	// GlobalIds from a counter in IFC's base-64 digits, so every run writes the same file.
	std::wstring NextGlobalId ()
	{
		static const wchar_t digits[] = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
		std::wstring id (22, L'0');
		id[1] = L'F';	// apart from the ids the stand-in derives for its own spatial tree
		for (int n = ++lastGlobalId, at = 21; n > 0; n /= 64, --at)
			id[at] = digits[n % 64];
		return id;
	}

	template <class T>
	shared_ptr<T> Root (const std::wstring& name)
	{
		auto entity = Add<T> ();
		entity->m_GlobalId = std::make_shared<IfcGloballyUniqueId> (NextGlobalId ());
		if (!name.empty ())
			entity->m_Name = std::make_shared<IfcLabel> (name);
		return entity;
	}

	// Lengths are given in metres and written in the file's unit: times the units a metre holds
	// where they are whole (3.8 m is 3800 mm, as a program writes it), else divided by the unit.
	double InUnits (double metres) const
	{
		const double perMetre = std::round (1.0 / unit);
		return perMetre * unit == 1.0 ? metres * perMetre : metres / unit;
	}
	shared_ptr<IfcLengthMeasure> L (double metres) { return std::make_shared<IfcLengthMeasure> (InUnits (metres)); }
	shared_ptr<IfcPositiveLengthMeasure> P (double metres) { return std::make_shared<IfcPositiveLengthMeasure> (InUnits (metres)); }

	shared_ptr<IfcCartesianPoint> Point (std::vector<double> c)
	{
		auto point = Add<IfcCartesianPoint> ();
		for (double v : c)
			point->m_Coordinates.push_back (L (v));
		return point;
	}

	shared_ptr<IfcDirection> Direction (std::vector<double> c)
	{
		auto direction = Add<IfcDirection> ();
		for (double v : c)
			direction->m_DirectionRatios.push_back (std::make_shared<IfcReal> (v));
		return direction;
	}

	shared_ptr<IfcAxis2Placement3D> Axes (std::vector<double> at, std::vector<double> z = {}, std::vector<double> x = {})
	{
		auto axes = Add<IfcAxis2Placement3D> ();
		axes->m_Location = Point (at);
		if (!z.empty ())
			axes->m_Axis = Direction (z);
		if (!x.empty ())
			axes->m_RefDirection = Direction (x);
		return axes;
	}

	shared_ptr<IfcLocalPlacement> Placement (shared_ptr<IfcLocalPlacement> relTo, std::vector<double> at, std::vector<double> z = {}, std::vector<double> x = {})
	{
		auto placement = Add<IfcLocalPlacement> ();
		placement->m_PlacementRelTo = relTo;
		placement->m_RelativePlacement = Axes (at, z, x);
		return placement;
	}

	shared_ptr<IfcProductDefinitionShape> Shape (shared_ptr<IfcRepresentationItem> item, const wchar_t* type)
	{
		auto representation = Add<IfcShapeRepresentation> ();
		representation->m_ContextOfItems = context;
		representation->m_RepresentationIdentifier = std::make_shared<IfcLabel> (L"Body");
		representation->m_RepresentationType = std::make_shared<IfcLabel> (type);
		representation->m_Items.push_back (item);
		auto shape = Add<IfcProductDefinitionShape> ();
		shape->m_Representations.push_back (representation);
		return shape;
	}

	shared_ptr<IfcExtrudedAreaSolid> Extrusion (shared_ptr<IfcProfileDef> profile, double depth, shared_ptr<IfcAxis2Placement3D> position = nullptr)
	{
		auto solid = Add<IfcExtrudedAreaSolid> ();
		solid->m_SweptArea = profile;
		solid->m_Position = position != nullptr ? position : Axes ({ 0, 0, 0 });
		solid->m_ExtrudedDirection = Direction ({ 0, 0, 1 });
		solid->m_Depth = P (depth);
		return solid;
	}

	shared_ptr<IfcRectangleProfileDef> Rectangle (double cx, double cy, double x, double y)
	{
		auto profile = Add<IfcRectangleProfileDef> ();
		profile->m_ProfileType = std::make_shared<IfcProfileTypeEnum> (IfcProfileTypeEnum::ENUM_AREA);
		auto position = Add<IfcAxis2Placement2D> ();
		auto location = Add<IfcCartesianPoint> ();
		location->m_Coordinates = { L (cx), L (cy) };
		position->m_Location = location;
		profile->m_Position = position;
		profile->m_XDim = P (x);
		profile->m_YDim = P (y);
		return profile;
	}

	shared_ptr<IfcArbitraryClosedProfileDef> Polygon (const std::vector<std::pair<double, double>>& points)
	{
		auto profile = Add<IfcArbitraryClosedProfileDef> ();
		profile->m_ProfileType = std::make_shared<IfcProfileTypeEnum> (IfcProfileTypeEnum::ENUM_AREA);
		if (ifc2x3) {
			auto line = Add<IfcPolyline> ();
			for (const auto& [x, y] : points)
				line->m_Points.push_back (Point ({ x, y }));
			line->m_Points.push_back (Point ({ points.front ().first, points.front ().second }));
			profile->m_OuterCurve = line;
		} else {
			auto list = Add<IfcCartesianPointList2D> ();
			for (const auto& [x, y] : points)
				list->m_CoordList.push_back ({ L (x), L (y) });
			auto curve = Add<IfcIndexedPolyCurve> ();
			curve->m_Points = list;
			curve->m_SelfIntersect = std::make_shared<IfcBoolean> (false);
			profile->m_OuterCurve = curve;
		}
		return profile;
	}

	template <class T>
	shared_ptr<T> Product (const std::wstring& name, shared_ptr<IfcLocalPlacement> placement, shared_ptr<IfcProductDefinitionShape> shape)
	{
		auto product = Root<T> (name);
		product->m_ObjectPlacement = placement;
		product->m_Representation = shape;
		return product;
	}

	void Contain (shared_ptr<IfcBuildingStorey> storey, std::vector<shared_ptr<IfcProduct>> products)
	{
		auto rel = Root<IfcRelContainedInSpatialStructure> (L"");
		rel->m_RelatingStructure = storey;
		rel->m_RelatedElements = std::move (products);
	}

	void Aggregate (shared_ptr<IfcObjectDefinition> whole, std::vector<shared_ptr<IfcObjectDefinition>> parts)
	{
		auto rel = Root<IfcRelAggregates> (L"");
		rel->m_RelatingObject = whole;
		rel->m_RelatedObjects = std::move (parts);
	}

	void Units ()
	{
		auto assignment = Add<IfcUnitAssignment> ();
		if (unit == 0.3048) {
			auto metre = Add<IfcSIUnit> ();
			metre->m_UnitType = std::make_shared<IfcUnitEnum> (IfcUnitEnum::ENUM_LENGTHUNIT);
			metre->m_Name = std::make_shared<IfcSIUnitName> (IfcSIUnitName::ENUM_METRE);
			auto factor = Add<IfcMeasureWithUnit> ();
			factor->m_ValueComponent = std::make_shared<IfcRatioMeasure> (0.3048);
			factor->m_UnitComponent = metre;
			auto dimensions = Add<IfcDimensionalExponents> ();
			dimensions->m_LengthExponent = 1;
			auto foot = Add<IfcConversionBasedUnit> ();
			foot->m_Dimensions = dimensions;
			foot->m_UnitType = std::make_shared<IfcUnitEnum> (IfcUnitEnum::ENUM_LENGTHUNIT);
			foot->m_Name = std::make_shared<IfcLabel> (L"FOOT");
			foot->m_ConversionFactor = factor;
			assignment->m_Units.push_back (foot);
		} else {
			auto length = Add<IfcSIUnit> ();
			length->m_UnitType = std::make_shared<IfcUnitEnum> (IfcUnitEnum::ENUM_LENGTHUNIT);
			if (unit == 0.001)
				length->m_Prefix = std::make_shared<IfcSIPrefix> (IfcSIPrefix::ENUM_MILLI);
			length->m_Name = std::make_shared<IfcSIUnitName> (IfcSIUnitName::ENUM_METRE);
			assignment->m_Units.push_back (length);
		}
		if (degrees)
			assignment->m_Units.push_back (Degree ());
		project->m_UnitsInContext = assignment;
	}

	shared_ptr<IfcConversionBasedUnit> Degree ()
	{
		auto radian = Add<IfcSIUnit> ();
		radian->m_UnitType = std::make_shared<IfcUnitEnum> (IfcUnitEnum::ENUM_PLANEANGLEUNIT);
		radian->m_Name = std::make_shared<IfcSIUnitName> (IfcSIUnitName::ENUM_RADIAN);
		auto factor = Add<IfcMeasureWithUnit> ();
		factor->m_ValueComponent = std::make_shared<IfcPlaneAngleMeasure> (3.14159265358979323846 / 180.0);
		factor->m_UnitComponent = radian;
		auto dimensions = Add<IfcDimensionalExponents> ();
		dimensions->m_LengthExponent = dimensions->m_MassExponent = dimensions->m_TimeExponent = dimensions->m_ElectricCurrentExponent = 0;
		dimensions->m_ThermodynamicTemperatureExponent = dimensions->m_AmountOfSubstanceExponent = dimensions->m_LuminousIntensityExponent = 0;
		auto degree = Add<IfcConversionBasedUnit> ();
		degree->m_Dimensions = dimensions;
		degree->m_UnitType = std::make_shared<IfcUnitEnum> (IfcUnitEnum::ENUM_PLANEANGLEUNIT);
		degree->m_Name = std::make_shared<IfcLabel> (L"DEGREE");
		degree->m_ConversionFactor = factor;
		return degree;
	}

	// The project, site and building, and storeys at the given elevations.
	std::vector<shared_ptr<IfcBuildingStorey>> Structure (const std::vector<double>& elevations)
	{
		project = Root<IfcProject> (L"Consultant Project");
		context = Add<IfcGeometricRepresentationContext> ();
		context->m_ContextType = std::make_shared<IfcLabel> (L"Model");
		context->m_CoordinateSpaceDimension = std::make_shared<IfcDimensionCount> (3);
		context->m_WorldCoordinateSystem = Axes ({ 0, 0, 0 });
		project->m_RepresentationContexts.push_back (context);
		Units ();
		auto site = Product<IfcSite> (L"Site", Placement (nullptr, { 0, 0, 0 }), nullptr);
		auto building = Product<IfcBuilding> (L"Building", Placement (PlacementOf (site), { 0, 0, 0 }), nullptr);
		Aggregate (project, { site });
		Aggregate (site, { building });
		std::vector<shared_ptr<IfcBuildingStorey>> storeys;
		std::vector<shared_ptr<IfcObjectDefinition>> parts;
		for (size_t i = 0; i < elevations.size (); ++i) {
			auto storey = Product<IfcBuildingStorey> (L"Level " + std::to_wstring (i), Placement (PlacementOf (building), { 0, 0, elevations[i] }), nullptr);
			storey->m_Elevation = L (elevations[i]);
			storeys.push_back (storey);
			parts.push_back (storey);
		}
		Aggregate (building, parts);
		return storeys;
	}

	static shared_ptr<IfcLocalPlacement> PlacementOf (shared_ptr<IfcProduct> product)
	{
		return std::dynamic_pointer_cast<IfcLocalPlacement> (product->m_ObjectPlacement);
	}

	// A wall along its x axis from its placement, its body centred on that axis.
	shared_ptr<IfcBuildingElement> Wall (const std::wstring& name, shared_ptr<IfcLocalPlacement> placement, double length, double thickness, double height)
	{
		auto shape = Shape (Extrusion (Rectangle (length / 2.0, 0.0, length, thickness), height), L"SweptSolid");
		if (ifc2x3)
			return Product<IfcWallStandardCase> (name, placement, shape);
		return Product<IfcWall> (name, placement, shape);
	}

	void Properties (shared_ptr<IfcObjectDefinition> object)
	{
		auto set = Root<IfcPropertySet> (L"Pset_WallCommon");
		auto external = Add<IfcPropertySingleValue> ();
		external->m_Name = std::make_shared<IfcIdentifier> (L"IsExternal");
		external->m_NominalValue = std::make_shared<IfcBoolean> (true);
		auto rating = Add<IfcPropertySingleValue> ();
		rating->m_Name = std::make_shared<IfcIdentifier> (L"FireRating");
		rating->m_NominalValue = std::make_shared<IfcLabel> (L"REI60");
		auto width = Add<IfcPropertySingleValue> ();
		width->m_Name = std::make_shared<IfcIdentifier> (L"Width");
		width->m_NominalValue = L (0.3);
		set->m_HasProperties = { external, rating, width };
		Define (object, set);
	}

	void Define (shared_ptr<IfcObjectDefinition> object, shared_ptr<IfcPropertySet> set)
	{
		auto rel = Root<IfcRelDefinesByProperties> (L"");
		rel->m_RelatedObjects.push_back (object);
		rel->m_RelatingPropertyDefinition = set;
	}

	// A set of single values: a text each, or a length when it has none.
	shared_ptr<IfcPropertySet> Set (const std::wstring& name, std::vector<std::tuple<std::wstring, std::wstring, double>> values)
	{
		auto set = Root<IfcPropertySet> (name);
		for (const auto& [property, text, length] : values) {
			auto value = Add<IfcPropertySingleValue> ();
			value->m_Name = std::make_shared<IfcIdentifier> (property);
			if (!text.empty ())
				value->m_NominalValue = std::make_shared<IfcLabel> (text);
			else
				value->m_NominalValue = L (length);
			set->m_HasProperties.push_back (value);
		}
		return set;
	}

	// A set of values of other types than texts and lengths: a flag, a count, a ratio, a choice.
	shared_ptr<IfcPropertySet> Acoustics ()
	{
		auto set = Root<IfcPropertySet> (L"Maker_Acoustics");
		const auto single = [&] (const wchar_t* name, shared_ptr<IfcValue> nominal) {
			auto value = Add<IfcPropertySingleValue> ();
			value->m_Name = std::make_shared<IfcIdentifier> (name);
			value->m_NominalValue = nominal;
			set->m_HasProperties.push_back (value);
		};
		single (L"Attenuated", std::make_shared<IfcBoolean> (true));
		single (L"Slots", std::make_shared<IfcInteger> (4));
		single (L"Damping", std::make_shared<IfcReal> (0.35));
		auto pattern = Add<IfcPropertyEnumeratedValue> ();
		pattern->m_Name = std::make_shared<IfcIdentifier> (L"Pattern");
		pattern->m_EnumerationValues = { std::make_shared<IfcLabel> (L"Swirl") };
		set->m_HasProperties.push_back (pattern);
		return set;
	}

	// A 1 m cube of faces: a faceted B-rep in IFC2X3, a triangulated face set in IFC4.
	shared_ptr<IfcProductDefinitionShape> Cube ()
	{
		const auto [item, type] = CubeBody ();
		return Shape (item, type);
	}

	std::pair<shared_ptr<IfcRepresentationItem>, const wchar_t*> CubeBody ()
	{
		const std::vector<std::vector<double>> corners = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } };
		const std::vector<std::vector<int>> quads = { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
		if (ifc2x3) {
			std::vector<shared_ptr<IfcCartesianPoint>> points;
			for (const auto& c : corners)
				points.push_back (Point (c));
			auto shell = Add<IfcClosedShell> ();
			for (const auto& quad : quads) {
				auto loop = Add<IfcPolyLoop> ();
				for (int i : quad)
					loop->m_Polygon.push_back (points[i]);
				auto bound = Add<IfcFaceOuterBound> ();
				bound->m_Bound = loop;
				bound->m_Orientation = std::make_shared<IfcBoolean> (true);
				auto face = Add<IfcFace> ();
				face->m_Bounds.push_back (bound);
				shell->m_CfsFaces.push_back (face);
			}
			auto brep = Add<IfcFacetedBrep> ();
			brep->m_Outer = shell;
			return { brep, L"Brep" };
		}
		auto list = Add<IfcCartesianPointList3D> ();
		for (const auto& c : corners)
			list->m_CoordList.push_back ({ L (c[0]), L (c[1]), L (c[2]) });
		auto set = Add<IfcTriangulatedFaceSet> ();
		set->m_Coordinates = list;
		set->m_Closed = std::make_shared<IfcBoolean> (true);
		for (const auto& quad : quads)
			for (const auto& triangle : { std::vector<int> { quad[0], quad[1], quad[2] }, std::vector<int> { quad[0], quad[2], quad[3] } }) {
				std::vector<shared_ptr<IfcPositiveInteger>> indices;
				for (int i : triangle)
					indices.push_back (std::make_shared<IfcPositiveInteger> (i + 1));
				set->m_CoordIndex.push_back (indices);
			}
		return { set, L"Tessellation" };
	}

	void House (double upperLevel)
	{
		const auto storeys = Structure ({ 0.0, upperLevel });
		auto ground = PlacementOf (storeys[0]), upper = PlacementOf (storeys[1]);
		auto south = Wall (L"W-South", Placement (ground, { 0, 0, 0 }), 5.0, 0.3, 3.0);
		auto east = Wall (L"W-East", Placement (ground, { 5, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }), 4.0, 0.3, 3.0);
		Properties (south);
		// A door 0.9 x 2.1 m whose opening starts 2 m along the south wall.
		auto opening = Product<IfcOpeningElement> (L"", Placement (PlacementOf (south), { 2, 0, 0 }), Shape (Extrusion (Rectangle (0.45, 0.0, 0.9, 0.3), 2.1), L"SweptSolid"));
		auto door = Product<IfcDoor> (L"D-1", Placement (PlacementOf (opening), { 0, 0, 0 }), Shape (Extrusion (Rectangle (0.45, 0.0, 0.9, 0.05), 2.1), L"SweptSolid"));
		door->m_OverallWidth = P (0.9);
		door->m_OverallHeight = P (2.1);
		auto voids = Root<IfcRelVoidsElement> (L"");
		voids->m_RelatingBuildingElement = south;
		voids->m_RelatedOpeningElement = opening;
		auto fills = Root<IfcRelFillsElement> (L"");
		fills->m_RelatingOpeningElement = opening;
		fills->m_RelatedBuildingElement = door;
		auto slab = Product<IfcSlab> (L"S-1", Placement (ground, { 0, 0, -0.2 }), Shape (Extrusion (Polygon ({ { 0, 0 }, { 5, 0 }, { 5, 4 }, { 0, 4 } }), 0.2), L"SweptSolid"));
		auto column = Product<IfcColumn> (L"C-1", Placement (ground, { 1, 3, 0 }), Shape (Extrusion (Rectangle (0, 0, 0.4, 0.4), 3.0), L"SweptSolid"));
		auto round = Product<IfcColumn> (L"C-2", Placement (upper, { 4, 3, 0 }), Shape (Extrusion (Circle (0.2), 3.0), L"SweptSolid"));
		// A beam along x at 2.8 m above the upper storey, extruded along its axis, 0.2 wide and 0.4 high.
		auto beam = Product<IfcBeam> (L"B-1", Placement (upper, { 0, 2, 2.8 }, { 1, 0, 0 }, { 0, 0, 1 }), Shape (Extrusion (Rectangle (0, 0, 0.4, 0.2), 5.0), L"SweptSolid"));
		auto space = Product<IfcSpace> (L"Z-1", Placement (ground, { 0.15, 0.15, 0 }), Shape (Extrusion (Polygon ({ { 0, 0 }, { 4.7, 0 }, { 4.7, 3.7 }, { 0, 3.7 } }), 2.8), L"SweptSolid"));
		space->m_LongName = std::make_shared<IfcLabel> (L"Living");
		auto cube = Product<IfcBuildingElementProxy> (L"P-1", Placement (ground, { 7, 0, 0 }), Cube ());
		Contain (storeys[0], { south, east, door, slab, column, cube });
		Contain (storeys[1], { round, beam });
		Aggregate (storeys[0], { space });
	}

	shared_ptr<IfcCircleProfileDef> Circle (double radius)
	{
		auto profile = Add<IfcCircleProfileDef> ();
		profile->m_ProfileType = std::make_shared<IfcProfileTypeEnum> (IfcProfileTypeEnum::ENUM_AREA);
		auto position = Add<IfcAxis2Placement2D> ();
		auto location = Add<IfcCartesianPoint> ();
		location->m_Coordinates = { L (0), L (0) };
		position->m_Location = location;
		profile->m_Position = position;
		profile->m_Radius = P (radius);
		return profile;
	}

	shared_ptr<IfcAxis2Placement2D> Axes2D (double x, double y)
	{
		auto position = Add<IfcAxis2Placement2D> ();
		auto location = Add<IfcCartesianPoint> ();
		location->m_Coordinates = { L (x), L (y) };
		position->m_Location = location;
		return position;
	}

	shared_ptr<IfcNonNegativeLengthMeasure> N (double metres) { return std::make_shared<IfcNonNegativeLengthMeasure> (InUnits (metres)); }

	template <class T>
	shared_ptr<T> Parametric ()
	{
		auto profile = Add<T> ();
		profile->m_ProfileType = std::make_shared<IfcProfileTypeEnum> (IfcProfileTypeEnum::ENUM_AREA);
		profile->m_Position = Axes2D (0.0, 0.0);
		return profile;
	}

	shared_ptr<IfcIShapeProfileDef> IShape (double fillet)
	{
		auto i = Parametric<IfcIShapeProfileDef> ();
		i->m_OverallWidth = P (0.2);
		i->m_OverallDepth = P (0.3);
		i->m_WebThickness = P (0.01);
		i->m_FlangeThickness = P (0.015);
		if (fillet > 0.0)
			i->m_FilletRadius = N (fillet);
		return i;
	}

	// The sections of the columns C-I ... C-CH, as tests/e2e/test_ifc_foreign.py lists them.
	std::vector<std::pair<std::wstring, shared_ptr<IfcProfileDef>>> Sections ()
	{
		auto l = Parametric<IfcLShapeProfileDef> ();
		l->m_Depth = P (0.15);
		l->m_Width = P (0.1);
		l->m_Thickness = P (0.01);
		auto t = Parametric<IfcTShapeProfileDef> ();
		t->m_Depth = P (0.2);
		t->m_FlangeWidth = P (0.15);
		t->m_WebThickness = P (0.01);
		t->m_FlangeThickness = P (0.02);
		auto u = Parametric<IfcUShapeProfileDef> ();
		u->m_Depth = P (0.2);
		u->m_FlangeWidth = P (0.08);
		u->m_WebThickness = P (0.01);
		u->m_FlangeThickness = P (0.012);
		auto c = Parametric<IfcCShapeProfileDef> ();
		c->m_Depth = P (0.2);
		c->m_Width = P (0.07);
		c->m_WallThickness = P (0.002);
		c->m_Girth = P (0.02);
		auto z = Parametric<IfcZShapeProfileDef> ();
		z->m_Depth = P (0.2);
		z->m_FlangeWidth = P (0.07);
		z->m_WebThickness = P (0.005);
		z->m_FlangeThickness = P (0.008);
		auto rh = Parametric<IfcRectangleHollowProfileDef> ();
		rh->m_XDim = P (0.2);
		rh->m_YDim = P (0.1);
		rh->m_WallThickness = P (0.01);
		auto ch = Parametric<IfcCircleHollowProfileDef> ();
		ch->m_Radius = P (0.1);
		ch->m_WallThickness = P (0.01);
		return { { L"C-I", IShape (0.02) }, { L"C-L", l }, { L"C-T", t }, { L"C-U", u }, { L"C-C", c }, { L"C-Z", z }, { L"C-RH", rh }, { L"C-CH", ch } };
	}

	shared_ptr<IfcPolyline> Line (const std::vector<std::pair<double, double>>& points)
	{
		auto line = Add<IfcPolyline> ();
		for (const auto& [x, y] : points)
			line->m_Points.push_back (Point ({ x, y }));
		return line;
	}

	shared_ptr<IfcCompositeCurveSegment> Segment (shared_ptr<IfcCurve> curve, bool sameSense = true)
	{
		auto segment = Add<IfcCompositeCurveSegment> ();
		segment->m_Transition = std::make_shared<IfcTransitionCode> (IfcTransitionCode::ENUM_CONTINUOUS);
		segment->m_SameSense = std::make_shared<IfcBoolean> (sameSense);
		segment->m_ParentCurve = curve;
		return segment;
	}

	shared_ptr<IfcTrimmedCurve> Arc (double cx, double cy, double radius, shared_ptr<IfcTrimmingSelect> from, shared_ptr<IfcTrimmingSelect> to, bool sense, bool byParameter)
	{
		auto circle = Add<IfcCircle> ();
		circle->m_Position = Axes2D (cx, cy);
		circle->m_Radius = P (radius);
		auto arc = Add<IfcTrimmedCurve> ();
		arc->m_BasisCurve = circle;
		arc->m_Trim1 = { from };
		arc->m_Trim2 = { to };
		arc->m_SenseAgreement = std::make_shared<IfcBoolean> (sense);
		arc->m_MasterRepresentation =
			std::make_shared<IfcTrimmingPreference> (byParameter ? IfcTrimmingPreference::ENUM_PARAMETER : IfcTrimmingPreference::ENUM_CARTESIAN);
		return arc;
	}

	shared_ptr<IfcArbitraryClosedProfileDef> Outline (shared_ptr<IfcCurve> curve)
	{
		auto profile = Add<IfcArbitraryClosedProfileDef> ();
		profile->m_ProfileType = std::make_shared<IfcProfileTypeEnum> (IfcProfileTypeEnum::ENUM_AREA);
		profile->m_OuterCurve = curve;
		return profile;
	}

	shared_ptr<IfcCompositeCurve> Composite (std::vector<shared_ptr<IfcCompositeCurveSegment>> segments)
	{
		auto composite = Add<IfcCompositeCurve> ();
		composite->m_Segments = std::move (segments);
		composite->m_SelfIntersect = std::make_shared<IfcLogical> (LOGICAL_FALSE);
		return composite;
	}

	// The extrusion less the half space above the plane through `at` across `normal`.
	shared_ptr<IfcProductDefinitionShape> Clipped (shared_ptr<IfcExtrudedAreaSolid> body, std::vector<double> at, std::vector<double> normal)
	{
		auto plane = Add<IfcPlane> ();
		plane->m_Position = Axes (at, normal);
		auto half = Add<IfcHalfSpaceSolid> ();
		half->m_BaseSurface = plane;
		half->m_AgreementFlag = std::make_shared<IfcBoolean> (false);
		auto clip = Add<IfcBooleanClippingResult> ();
		clip->m_Operator = std::make_shared<IfcBooleanOperator> (IfcBooleanOperator::ENUM_DIFFERENCE);
		clip->m_FirstOperand = body;
		clip->m_SecondOperand = half;
		return Shape (clip, L"Clipping");
	}

	shared_ptr<IfcProductDefinitionShape> Mapped (shared_ptr<IfcRepresentationItem> item, const wchar_t* type, double scale1, double scale2, double scale3)
	{
		auto representation = Add<IfcShapeRepresentation> ();
		representation->m_ContextOfItems = context;
		representation->m_RepresentationIdentifier = std::make_shared<IfcLabel> (L"Body");
		representation->m_RepresentationType = std::make_shared<IfcLabel> (type);
		representation->m_Items.push_back (item);
		auto map = Add<IfcRepresentationMap> ();
		map->m_MappingOrigin = Axes ({ 0, 0, 0 });
		map->m_MappedRepresentation = representation;
		auto target = Add<IfcCartesianTransformationOperator3DnonUniform> ();
		target->m_LocalOrigin = Point ({ 0, 0, 0 });
		target->m_Scale = std::make_shared<IfcReal> (scale1);
		target->m_Scale2 = std::make_shared<IfcReal> (scale2);
		target->m_Scale3 = std::make_shared<IfcReal> (scale3);
		auto mapped = Add<IfcMappedItem> ();
		mapped->m_MappingSource = map;
		mapped->m_MappingTarget = target;
		return Shape (mapped, L"MappedRepresentation");
	}

	template <class T>
	shared_ptr<IfcProduct> WallOf (const std::wstring& name, shared_ptr<IfcLocalPlacement> placement, shared_ptr<IfcProductDefinitionShape> shape)
	{
		if (ifc2x3)
			return Product<IfcWallStandardCase> (name, placement, shape);
		return Product<T> (name, placement, shape);
	}

	// A port's flow direction; none writes no FlowDirection.
	using Flow = std::optional<IfcFlowDirectionEnum::IfcFlowDirectionEnumEnum>;

	// Ports at both ends of a segment along its local z, facing out, by default the flow in at its
	// start and out at its end: IFC4 nests them in the segment, IFC2X3 relates each to it.
	std::vector<shared_ptr<IfcDistributionPort>> Ports (shared_ptr<IfcProduct> segment, std::vector<double> axis, double length,
														std::vector<Flow> flows = { IfcFlowDirectionEnum::ENUM_SINK, IfcFlowDirectionEnum::ENUM_SOURCE })
	{
		std::vector<double> end (3), back (3);
		for (size_t k = 0; k < 3; ++k)
			end[k] = axis[k] * length, back[k] = -axis[k];
		return PortsAt (segment, { { { 0, 0, 0 }, back }, { end, axis } }, flows);
	}

	// Ports of an element at places in its own axes, each facing the way given: the first one in,
	// the others out, unless flows say otherwise.
	std::vector<shared_ptr<IfcDistributionPort>> PortsAt (shared_ptr<IfcProduct> element, const std::vector<std::pair<std::vector<double>, std::vector<double>>>& places,
														  const std::vector<Flow>& flows = {})
	{
		std::vector<shared_ptr<IfcDistributionPort>> ports;
		for (size_t i = 0; i < places.size (); ++i) {
			auto port = Product<IfcDistributionPort> (i == 0 ? L"Begin" : L"End", Placement (dynamic_pointer_cast<IfcLocalPlacement> (element->m_ObjectPlacement), places[i].first, places[i].second), nullptr);
			const Flow flow = i < flows.size () ? flows[i] : Flow (i == 0 ? IfcFlowDirectionEnum::ENUM_SINK : IfcFlowDirectionEnum::ENUM_SOURCE);
			if (flow.has_value ())
				port->m_FlowDirection = std::make_shared<IfcFlowDirectionEnum> (*flow);
			ports.push_back (port);
			if (ifc2x3) {
				auto rel = Root<IfcRelConnectsPortToElement> (L"");
				rel->m_RelatingPort = port;
				rel->m_RelatedElement = dynamic_pointer_cast<IfcDistributionElement> (element);
			}
		}
		if (!ifc2x3) {
			auto rel = Root<IfcRelNests> (L"");
			rel->m_RelatingObject = element;
			rel->m_RelatedObjects.assign (ports.begin (), ports.end ());
		}
		return ports;
	}

	void Connect (shared_ptr<IfcDistributionPort> a, shared_ptr<IfcDistributionPort> b)
	{
		auto connection = Root<IfcRelConnectsPorts> (L"");
		connection->m_RelatingPort = a;
		connection->m_RelatedPort = b;
	}

	// IFC2X3's flow segment tells its domain by its type object, and a flow terminal its kind.
	template <class Type, class Enum>
	void Typed (shared_ptr<IfcProduct> segment, const std::wstring& name)
	{
		TypedAs<Type> (segment, name, std::make_shared<Enum> (Enum::ENUM_RIGIDSEGMENT));
	}

	template <class Type, class Predefined>
	void TypedAs (shared_ptr<IfcProduct> product, const std::wstring& name, shared_ptr<Predefined> predefined)
	{
		auto type = Root<Type> (name);
		type->m_PredefinedType = predefined;
		auto rel = Root<IfcRelDefinesByType> (L"");
		rel->m_RelatedObjects.push_back (product);
		rel->m_RelatingType = type;
	}

	// Two round ducts (0.1 m in radius) along x, 4 m and 2 m long, end to end and connected, and a
	// pipe 3 m long (0.025 m) along y, all 2.5 m up, as a services program writes them: flow
	// segments of their domain, swept circles, with a port at each end (the ducts' flow in at their
	// start and out at their end, the pipe's the other way round); and a duct fitting of a
	// 1 m cube's body at x 8. IFC2X3 has no segments by domain, only the flow segment of a type
	// object of its domain (sizes in tests/e2e/test_ifc_mep.py).
	void Services ()
	{
		const auto storeys = Structure ({ 0.0 });
		auto ground = PlacementOf (storeys[0]);
		const auto along = [&] (double radius, double length, std::vector<double> axis, std::vector<double> x) {
			return Shape (Extrusion (Circle (radius), length, Axes ({ 0, 0, 0 }, axis, x)), L"SweptSolid");
		};
		auto ductPlace = Placement (ground, { 0, 0, 2.5 }), nextPlace = Placement (ground, { 4, 0, 2.5 }), pipePlace = Placement (ground, { 6, 0, 2.5 });
		shared_ptr<IfcProduct> duct, next, pipe, fitting;
		if (ifc2x3) {
			duct = Product<IfcFlowSegment> (L"Duct", ductPlace, along (0.1, 4.0, { 1, 0, 0 }, { 0, 1, 0 }));
			next = Product<IfcFlowSegment> (L"Duct 2", nextPlace, along (0.1, 2.0, { 1, 0, 0 }, { 0, 1, 0 }));
			pipe = Product<IfcFlowSegment> (L"Pipe", pipePlace, along (0.025, 3.0, { 0, 1, 0 }, { 1, 0, 0 }));
			fitting = Product<IfcFlowFitting> (L"Fitting", Placement (ground, { 8, 0, 0 }), Cube ());
			Typed<IfcDuctSegmentType, IfcDuctSegmentTypeEnum> (duct, L"Round duct");
			Typed<IfcDuctSegmentType, IfcDuctSegmentTypeEnum> (next, L"Round duct 2");
			Typed<IfcPipeSegmentType, IfcPipeSegmentTypeEnum> (pipe, L"Pipe");
		} else {
			duct = Product<IfcDuctSegment> (L"Duct", ductPlace, along (0.1, 4.0, { 1, 0, 0 }, { 0, 1, 0 }));
			next = Product<IfcDuctSegment> (L"Duct 2", nextPlace, along (0.1, 2.0, { 1, 0, 0 }, { 0, 1, 0 }));
			pipe = Product<IfcPipeSegment> (L"Pipe", pipePlace, along (0.025, 3.0, { 0, 1, 0 }, { 1, 0, 0 }));
			fitting = Product<IfcDuctFitting> (L"Fitting", Placement (ground, { 8, 0, 0 }), Cube ());
		}
		const auto ductPorts = Ports (duct, { 1, 0, 0 }, 4.0);
		const auto nextPorts = Ports (next, { 1, 0, 0 }, 2.0);
		Ports (pipe, { 0, 1, 0 }, 3.0, { IfcFlowDirectionEnum::ENUM_SOURCE, IfcFlowDirectionEnum::ENUM_SINK });
		Connect (ductPorts[1], nextPorts[0]);
		Contain (storeys[0], { duct, next, pipe, fitting });
	}

	// Round ducts 2.5 m up joined by fittings, as a services program writes a run: a duct (0.1 m in
	// radius) from x 0 to 3.8, an elbow to a duct from y 0.2 to 3 at x 4, a coupling to a duct from
	// y 3 to 5, and a reducer to a duct of 0.05 m from y 5.3 to 6.3; each fitting a 1 m cube's body
	// with a port where each duct ends (sizes in tests/e2e/test_ifc_mep.py). The last duct's ports
	// flow both ways at its start and give no flow at its end. Each duct has a set of its mark and
	// length, the second one a set of its insulation too.
	using Placed = std::pair<shared_ptr<IfcProduct>, std::vector<shared_ptr<IfcDistributionPort>>>;
	using Places = std::vector<std::pair<std::vector<double>, std::vector<double>>>;

	// A round duct from a place along an axis, with a port at each end.
	Placed Duct (shared_ptr<IfcLocalPlacement> ground, const wchar_t* name, std::vector<double> at, std::vector<double> axis, double radius, double length,
				 std::vector<Flow> flows = { IfcFlowDirectionEnum::ENUM_SINK, IfcFlowDirectionEnum::ENUM_SOURCE })
	{
		const std::vector<double> x = axis[0] != 0.0 ? std::vector<double> { 0, 1, 0 } : std::vector<double> { 1, 0, 0 };
		auto shape = Shape (Extrusion (Circle (radius), length, Axes ({ 0, 0, 0 }, axis, x)), L"SweptSolid");
		shared_ptr<IfcProduct> segment;
		if (ifc2x3) {
			segment = Product<IfcFlowSegment> (name, Placement (ground, at), shape);
			Typed<IfcDuctSegmentType, IfcDuctSegmentTypeEnum> (segment, name);
		} else {
			segment = Product<IfcDuctSegment> (name, Placement (ground, at), shape);
		}
		return { segment, Ports (segment, axis, length, flows) };
	}

	// A duct fitting of a 1 m cube's body with ports at places in its own axes.
	Placed DuctFitting (shared_ptr<IfcLocalPlacement> ground, const wchar_t* name, std::vector<double> at, const Places& ports)
	{
		auto placement = Placement (ground, at);
		shared_ptr<IfcProduct> made = ifc2x3 ? shared_ptr<IfcProduct> (Product<IfcFlowFitting> (name, placement, Cube ()))
											 : shared_ptr<IfcProduct> (Product<IfcDuctFitting> (name, placement, Cube ()));
		return { made, PortsAt (made, ports) };
	}

	void Fittings ()
	{
		const auto storeys = Structure ({ 0.0 });
		auto ground = PlacementOf (storeys[0]);
		const auto duct = [&] (const wchar_t* name, std::vector<double> at, std::vector<double> axis, double radius, double length,
							   std::vector<Flow> flows = { IfcFlowDirectionEnum::ENUM_SINK, IfcFlowDirectionEnum::ENUM_SOURCE }) {
			return Duct (ground, name, at, axis, radius, length, flows);
		};
		const auto fitting = [&] (const wchar_t* name, std::vector<double> at, const Places& ports) { return DuctFitting (ground, name, at, ports); };
		const auto [a, aPorts] = duct (L"Duct A", { 0, 0, 2.5 }, { 1, 0, 0 }, 0.1, 3.8);
		const auto [elbow, elbowPorts] = fitting (L"Elbow", { 3.8, 0, 2.5 }, { { { 0, 0, 0 }, { -1, 0, 0 } }, { { 0.2, 0.2, 0 }, { 0, 1, 0 } } });
		const auto [b, bPorts] = duct (L"Duct B", { 4, 0.2, 2.5 }, { 0, 1, 0 }, 0.1, 2.8);
		const auto [coupling, couplingPorts] = fitting (L"Coupling", { 4, 3, 2.5 }, { { { 0, 0, 0 }, { 0, -1, 0 } }, { { 0, 0, 0 }, { 0, 1, 0 } } });
		const auto [c, cPorts] = duct (L"Duct C", { 4, 3, 2.5 }, { 0, 1, 0 }, 0.1, 2.0);
		const auto [reducer, reducerPorts] = fitting (L"Reducer", { 4, 5, 2.5 }, { { { 0, 0, 0 }, { 0, -1, 0 } }, { { 0, 0.3, 0 }, { 0, 1, 0 } } });
		const auto [d, dPorts] = duct (L"Duct D", { 4, 5.3, 2.5 }, { 0, 1, 0 }, 0.05, 1.0, { IfcFlowDirectionEnum::ENUM_SOURCEANDSINK, std::nullopt });
		// Each duct's mark and length; the second also its insulation.
		for (const auto& [segment, mark, length] : { std::make_tuple (a, L"A", 3.8), std::make_tuple (b, L"B", 2.8), std::make_tuple (c, L"C", 2.0),
													 std::make_tuple (d, L"D", 1.0) })
			Define (segment, Set (L"Maker_Segment", { { L"Mark", mark, 0.0 }, { L"Length", L"", length } }));
		Define (b, Set (L"Maker_Insulation", { { L"Material", L"Mineral wool", 0.0 }, { L"Thickness", L"", 0.05 } }));
		Connect (aPorts[1], elbowPorts[0]);
		Connect (elbowPorts[1], bPorts[0]);
		Connect (bPorts[1], couplingPorts[0]);
		Connect (couplingPorts[1], cPorts[0]);
		Connect (cPorts[1], reducerPorts[0]);
		Connect (reducerPorts[1], dPorts[0]);
		Contain (storeys[0], { a, elbow, b, coupling, c, reducer, d });
	}

	// A round duct main (0.1 m in radius) 2.5 m up along x, from 0 to 3.9 and from 4.1 to 8, with a
	// tee at (4, 0) whose third port leads along y into a branch duct from 0.1 to 3, and an air
	// terminal of a 1 m cube's body at the branch's end, its one port there facing back down it, with
	// a set of its mark and neck size and one of its acoustics; and a second terminal whose port meets no duct (sizes in tests/e2e/test_ifc_mep.py). IFC2X3
	// has no terminals by kind, only the flow terminal of a type object of its kind.
	void Network ()
	{
		const auto storeys = Structure ({ 0.0 });
		auto ground = PlacementOf (storeys[0]);
		const auto [first, firstPorts] = Duct (ground, L"Main 1", { 0, 0, 2.5 }, { 1, 0, 0 }, 0.1, 3.9);
		const auto [tee, teePorts] = DuctFitting (ground, L"Tee", { 4, 0, 2.5 }, { { { -0.1, 0, 0 }, { -1, 0, 0 } }, { { 0.1, 0, 0 }, { 1, 0, 0 } }, { { 0, 0.1, 0 }, { 0, 1, 0 } } });
		const auto [second, secondPorts] = Duct (ground, L"Main 2", { 4.1, 0, 2.5 }, { 1, 0, 0 }, 0.1, 3.9);
		const auto [branch, branchPorts] = Duct (ground, L"Branch", { 4, 0.1, 2.5 }, { 0, 1, 0 }, 0.1, 2.9);
		const auto terminal = [&] (const wchar_t* name, std::vector<double> at) {
			shared_ptr<IfcProduct> made;
			if (ifc2x3) {
				made = Product<IfcFlowTerminal> (name, Placement (ground, at), Cube ());
				TypedAs<IfcAirTerminalType> (made, name, std::make_shared<IfcAirTerminalTypeEnum> (IfcAirTerminalTypeEnum::ENUM_DIFFUSER));
			} else {
				made = Product<IfcAirTerminal> (name, Placement (ground, at), Cube ());
			}
			return std::make_pair (made, PortsAt (made, { { { 0, 0, 0 }, { 0, -1, 0 } } }));
		};
		const auto [diffuser, diffuserPorts] = terminal (L"Diffuser", { 4, 3, 2.5 });
		const auto [loose, loosePorts] = terminal (L"Loose", { 10, 3, 2.5 });
		Define (diffuser, Set (L"Maker_Terminal", { { L"Mark", L"T1", 0.0 }, { L"Neck", L"", 0.2 } }));
		Define (diffuser, Acoustics ());
		Connect (firstPorts[1], teePorts[0]);
		Connect (teePorts[1], secondPorts[0]);
		Connect (teePorts[2], branchPorts[0]);
		Connect (branchPorts[1], diffuserPorts[0]);
		Contain (storeys[0], { first, tee, second, branch, diffuser, loose });
	}

	// Bodies of other shapes than the house's, each by itself (sizes in tests/e2e/test_ifc_foreign.py).
	void Shapes ()
	{
		degrees = true;
		const auto storeys = Structure ({ 0.0 });
		auto ground = PlacementOf (storeys[0]);
		std::vector<shared_ptr<IfcProduct>> products;
		int at = 0;
		for (const auto& [name, section] : Sections ())
			products.push_back (Product<IfcColumn> (name, Placement (ground, { 10.0 + 2.0 * at++, 0, 0 }), Shape (Extrusion (section, 1.0), L"SweptSolid")));
		products.push_back (Product<IfcBeam> (L"B-I", Placement (ground, { 10, 4, 2.8 }, { 1, 0, 0 }, { 0, 0, 1 }), Shape (Extrusion (IShape (0.0), 4.0), L"SweptSolid")));
		// 4 x 2 m with a half circle of 1 m on its right end, its angles in degrees.
		auto right = Arc (4, 1, 1, std::make_shared<IfcParameterValue> (-90.0), std::make_shared<IfcParameterValue> (90.0), true, true);
		auto bulge = Composite ({ Segment (Line ({ { 0, 0 }, { 4, 0 } })), Segment (right), Segment (Line ({ { 4, 2 }, { 0, 2 }, { 0, 0 } })) });
		products.push_back (Product<IfcSlab> (L"S-Arc", Placement (ground, { 0, 10, -0.2 }), Shape (Extrusion (Outline (bulge), 0.2), L"SweptSolid")));
		// The same on its left end: trimmed by points, turning clockwise, and the segment walked backwards.
		auto left = Arc (0, 1, 1, Point ({ 0, 0 }), Point ({ 0, 2 }), false, false);
		auto back = Composite ({ Segment (Line ({ { 0, 0 }, { 4, 0 }, { 4, 2 }, { 0, 2 } })), Segment (left, false) });
		products.push_back (Product<IfcSlab> (L"S-Arc3", Placement (ground, { 0, 14, -0.2 }), Shape (Extrusion (Outline (back), 0.2), L"SweptSolid")));
		if (!ifc2x3) {
			auto list = Add<IfcCartesianPointList2D> ();
			for (const auto& [x, y] : std::vector<std::pair<double, double>> { { 0, 0 }, { 4, 0 }, { 5, 1 }, { 4, 2 }, { 0, 2 } })
				list->m_CoordList.push_back ({ L (x), L (y) });
			auto curve = Add<IfcIndexedPolyCurve> ();
			curve->m_Points = list;
			// IFC++ writes a segment's indices without their list's parentheses: the segments go in as text.
			patches.emplace_back ("#" + std::to_string (lastId) + "= IFCINDEXEDPOLYCURVE(",
								  "#" + std::to_string (lastId) + "= IFCINDEXEDPOLYCURVE(#" + std::to_string (lastId - 1) +
									  ",(IFCLINEINDEX((1,2)),IFCARCINDEX((2,3,4)),IFCLINEINDEX((4,5,1))),$);");
			products.push_back (Product<IfcSlab> (L"S-Arc2", Placement (ground, { 0, 18, -0.2 }), Shape (Extrusion (Outline (curve), 0.2), L"SweptSolid")));
		}
		// Walls 5 x 0.3 x 3.5 cut level at 2 m, and cut along a plane falling from 3 m to 2 m along the wall.
		products.push_back (WallOf<IfcWall> (L"W-Clip", Placement (ground, { 0, 20, 0 }),
											 Clipped (Extrusion (Rectangle (2.5, 0.0, 5.0, 0.3), 3.5), { 0, 0, 2.0 }, { 0, 0, 1 })));
		products.push_back (WallOf<IfcWall> (L"W-Slope", Placement (ground, { 0, 24, 0 }),
											 Clipped (Extrusion (Rectangle (2.5, 0.0, 5.0, 0.3), 3.5), { 0, 0, 3 }, { 0.2, 0, 1 })));
		// The 1 m cube mapped 2 x 3 x 0.5, and a 0.4 m square column mapped to 0.4 x 0.2.
		const auto [cube, cubeType] = CubeBody ();
		products.push_back (Product<IfcBuildingElementProxy> (L"P-Map", Placement (ground, { 20, 0, 0 }), Mapped (cube, cubeType, 2.0, 3.0, 0.5)));
		products.push_back (Product<IfcColumn> (L"C-Map", Placement (ground, { 24, 0, 0 }), Mapped (Extrusion (Rectangle (0, 0, 0.4, 0.4), 3.0), L"SweptSolid", 1.0, 0.5, 1.0)));
		Contain (storeys[0], products);
	}

	shared_ptr<IfcBooleanResult> Boolean (IfcBooleanOperator::IfcBooleanOperatorEnum operation, shared_ptr<IfcBooleanOperand> first, shared_ptr<IfcBooleanOperand> second)
	{
		auto result = Add<IfcBooleanResult> ();
		result->m_Operator = std::make_shared<IfcBooleanOperator> (operation);
		result->m_FirstOperand = first;
		result->m_SecondOperand = second;
		return result;
	}

	// A box of the given size from its low corner, as an extrusion.
	shared_ptr<IfcExtrudedAreaSolid> Block (std::vector<double> low, std::vector<double> size)
	{
		return Extrusion (Rectangle (low[0] + size[0] / 2.0, low[1] + size[1] / 2.0, size[0], size[1]), size[2], Axes ({ 0, 0, low[2] }));
	}

	// Bodies that booleans of solids make (sizes in tests/e2e/test_ifc_foreign.py).
	void Booleans ()
	{
		const auto storeys = Structure ({ 0.0 });
		auto ground = PlacementOf (storeys[0]);
		std::vector<shared_ptr<IfcProduct>> products;
		const auto wall = [&] { return Extrusion (Rectangle (2.5, 0.0, 5.0, 0.3), 3.0); };
		// A wall 5 x 0.3 x 3 less a 1 m box through its middle, out on both sides; and less two such
		// boxes joined, 1 m apart.
		products.push_back (WallOf<IfcWall> (L"W-Hole", Placement (ground, { 0, 0, 0 }),
											 Shape (Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, wall (), Block ({ 2, -0.5, 1 }, { 1, 1, 1 })), L"CSG")));
		auto windows = Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 1, -0.5, 1 }, { 1, 1, 1 }), Block ({ 3, -0.5, 1 }, { 1, 1, 1 }));
		products.push_back (WallOf<IfcWall> (L"W-Holes", Placement (ground, { 0, 4, 0 }), Shape (Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, wall (), windows), L"CSG")));
		// Less three such boxes joined in two unions, from 0.5, 2 and 3.5, and that less a box 0.2 wide
		// and 0.5 high from 4.7 along and 0.5 up; less two boxes joined that overlap, 1.5 from 1 and 1
		// from 2 half a metre lower.
		auto three = Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 0.5, -0.5, 1 }, { 1, 1, 1 }),
							  Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 2, -0.5, 1 }, { 1, 1, 1 }), Block ({ 3.5, -0.5, 1 }, { 1, 1, 1 })));
		auto nested = Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, wall (), three),
							   Block ({ 4.7, -0.5, 0.5 }, { 0.2, 1, 0.5 }));
		products.push_back (WallOf<IfcWall> (L"W-Nested", Placement (ground, { 0, 6, 0 }), Shape (nested, L"CSG")));
		auto overlapping = Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 1, -0.5, 1 }, { 1.5, 1, 1 }), Block ({ 2, -0.5, 0.5 }, { 1, 1, 1 }));
		products.push_back (WallOf<IfcWall> (L"W-Overlap", Placement (ground, { 0, 8, 0 }), Shape (Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, wall (), overlapping), L"CSG")));
		// Less such a union of two boxes (from 1 and 3) less the half space above 1.5 m: holes half
		// as high, which the boxes no longer are.
		auto plane = Add<IfcPlane> ();
		plane->m_Position = Axes ({ 0, 0, 1.5 }, { 0, 0, 1 });
		auto above = Add<IfcHalfSpaceSolid> ();
		above->m_BaseSurface = plane;
		above->m_AgreementFlag = std::make_shared<IfcBoolean> (false);
		auto halves = Boolean (IfcBooleanOperator::ENUM_DIFFERENCE,
							   Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 1, -0.5, 1 }, { 1, 1, 1 }), Block ({ 3, -0.5, 1 }, { 1, 1, 1 })), above);
		products.push_back (WallOf<IfcWall> (L"W-Clipped", Placement (ground, { 0, -4, 0 }), Shape (Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, wall (), halves), L"CSG")));
		// The wall along y less a box round its last metre: a wall 4 m long.
		products.push_back (WallOf<IfcWall> (L"W-End", Placement (ground, { 8, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }),
											 Shape (Boolean (IfcBooleanOperator::ENUM_DIFFERENCE, wall (), Block ({ 4, -1, -1 }, { 2, 2, 5 })), L"CSG")));
		// Slabs 5 x 4 x 0.2, their tops at 0, less a half space bounded by 3.5 <= x <= 6, 3 <= y <= 5
		// of the slab's frame: beyond x = 4, its corner of 1 x 1 m; above 0.1 m, its upper half there.
		const auto corner = [&] (std::vector<double> at, std::vector<double> normal) {
			auto plane = Add<IfcPlane> ();
			plane->m_Position = Axes (at, normal, normal[2] == 0.0 ? std::vector<double> { 0, 1, 0 } : std::vector<double> {});
			auto half = Add<IfcPolygonalBoundedHalfSpace> ();
			half->m_BaseSurface = plane;
			half->m_AgreementFlag = std::make_shared<IfcBoolean> (false);
			half->m_Position = Axes ({ 0, 0, 0 });
			half->m_PolygonalBoundary = Line ({ { 3.5, 3 }, { 6, 3 }, { 6, 5 }, { 3.5, 5 }, { 3.5, 3 } });
			auto clip = Add<IfcBooleanClippingResult> ();
			clip->m_Operator = std::make_shared<IfcBooleanOperator> (IfcBooleanOperator::ENUM_DIFFERENCE);
			clip->m_FirstOperand = Extrusion (Rectangle (2.5, 2.0, 5.0, 4.0), 0.2);
			clip->m_SecondOperand = half;
			return Shape (clip, L"Clipping");
		};
		products.push_back (Product<IfcSlab> (L"S-Corner", Placement (ground, { 0, 10, -0.2 }), corner ({ 4, 0, 0 }, { 1, 0, 0 })));
		products.push_back (Product<IfcSlab> (L"S-Step", Placement (ground, { 0, 16, -0.2 }), corner ({ 0, 0, 0.1 }, { 0, 0, 1 })));
		// Two boxes joined: 2 x 1 x 1 and, overlapping its second metre, 2 x 1 x 2.
		products.push_back (Product<IfcBuildingElementProxy> (L"P-Union", Placement (ground, { 10, 0, 0 }),
															  Shape (Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 0, 0, 0 }, { 2, 1, 1 }), Block ({ 1, 0, 0 }, { 2, 1, 2 })), L"CSG")));
		// Two 1 m cubes joined that touch along an edge only, and two that touch at a corner only.
		products.push_back (Product<IfcBuildingElementProxy> (L"P-Edge", Placement (ground, { 14, 0, 0 }),
															  Shape (Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 0, 0, 0 }, { 1, 1, 1 }), Block ({ 1, 1, 0 }, { 1, 1, 1 })), L"CSG")));
		products.push_back (Product<IfcBuildingElementProxy> (L"P-Corner", Placement (ground, { 17, 0, 0 }),
															  Shape (Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 0, 0, 0 }, { 1, 1, 1 }), Block ({ 1, 1, 1 }, { 1, 1, 1 })), L"CSG")));
		// The cubes along the edge joined with a box 1 x 1 x 0.5 across the edge's middle: one body that
		// still touches itself along the edge's ends.
		auto edge = Boolean (IfcBooleanOperator::ENUM_UNION, Block ({ 0, 0, 0 }, { 1, 1, 1 }), Block ({ 1, 1, 0 }, { 1, 1, 1 }));
		products.push_back (Product<IfcBuildingElementProxy> (L"P-Joined", Placement (ground, { 20, 0, 0 }),
															  Shape (Boolean (IfcBooleanOperator::ENUM_UNION, edge, Block ({ 0.5, 0.5, 0.25 }, { 1, 1, 0.5 })), L"CSG")));
		Contain (storeys[0], products);
	}

	// Walls 4 m long in rows of 100, 5 m apart.
	void Walls (int count)
	{
		const auto storeys = Structure ({ 0.0 });
		std::vector<shared_ptr<IfcProduct>> walls;
		for (int i = 0; i < count; ++i)
			walls.push_back (Wall (L"W-" + std::to_wstring (i + 1), Placement (PlacementOf (storeys[0]), { 5.0 * (i % 100), 1.0 * (i / 100), 0 }), 4.0, 0.3, 3.0));
		Contain (storeys[0], walls);
	}

	std::string Text (const std::string& fileName)
	{
		model->initFileHeader (std::wstring (fileName.begin (), fileName.end ()));
		std::stringstream stream;
		WriterSTEP writer;
		writer.writeModelToStream (stream, model);
		std::string text = stream.str ();
		for (const auto& [start, line] : patches) {
			const size_t at = text.find ("\n" + start);
			if (at == std::string::npos)
				throw std::runtime_error ("no line starts " + start);
			text.replace (at + 1, text.find ('\n', at + 1) - at - 1, line);
		}
		if (ifc2x3)
			text = ToIfc2x3 (text);
		return text;
	}

private:
	bool                      ifc2x3;
	double                    unit;
	bool                      degrees = false;	// an angle unit of degrees
	std::vector<std::pair<std::string, std::string>> patches;	// the writer's text, as it should read
	int                       lastId = 0;
	int                       lastGlobalId = 0;
	shared_ptr<BuildingModel> model;
	shared_ptr<IfcProject>    project;
	shared_ptr<IfcGeometricRepresentationContext> context;

	// The arguments of an instance line split at its top-level commas.
	static std::vector<std::string> Arguments (const std::string& inner)
	{
		std::vector<std::string> args;
		std::string current;
		int depth = 0;
		bool quoted = false;
		for (char c : inner) {
			if (c == '\'')
				quoted = !quoted;
			if (!quoted && c == '(')
				++depth;
			if (!quoted && c == ')')
				--depth;
			if (!quoted && depth == 0 && c == ',') {
				args.push_back (current);
				current.clear ();
				continue;
			}
			current += c;
		}
		args.push_back (current);
		return args;
	}

	static std::string ToIfc2x3 (const std::string& text)
	{
		// IFC2X3's attribute counts: IFC4 added some at the end, and dropped the profiles' centres of gravity.
		const std::vector<std::pair<std::string, size_t>> counts = {
			{ "IFCWALLSTANDARDCASE", 8 }, { "IFCCOLUMN", 8 }, { "IFCBEAM", 8 }, { "IFCOPENINGELEMENT", 8 }, { "IFCDOOR", 10 },
			{ "IFCISHAPEPROFILEDEF", 8 }, { "IFCLSHAPEPROFILEDEF", 11 }, { "IFCTSHAPEPROFILEDEF", 13 }, { "IFCUSHAPEPROFILEDEF", 11 },
			{ "IFCCSHAPEPROFILEDEF", 9 }, { "IFCDISTRIBUTIONPORT", 8 },
		};
		std::istringstream lines (text);
		std::string line, out;
		while (std::getline (lines, line)) {
			if (const size_t at = line.find ("FILE_SCHEMA(('IFC4'))"); at != std::string::npos)
				line.replace (at, 21, "FILE_SCHEMA(('IFC2X3'))");
			const size_t equals = line.find ('='), open = line.find ('(');
			if (!line.empty () && line[0] == '#' && equals != std::string::npos && open != std::string::npos && line.size () > open + 2) {
				std::string type = line.substr (equals + 1, open - equals - 1);
				type.erase (0, type.find_first_not_of (' '));
				std::vector<std::string> args = Arguments (line.substr (open + 1, line.size () - open - 3));
				bool changed = false;
				for (const auto& [name, count] : counts)
					if (type == name && args.size () != count) {
						args.resize (count, "$");
						changed = true;
					}
				if (type == "IFCSPACE" && args.size () == 11) {
					args[9] = ".INTERNAL.";
					changed = true;
				}
				if (changed) {
					line = line.substr (0, open + 1);
					for (size_t i = 0; i < args.size (); ++i)
						line += (i > 0 ? "," : "") + args[i];
					line += ");";
				}
			}
			out += line + "\n";
		}
		return out;
	}
};

}

int main (int argc, char** argv)
{
	if (argc < 4) {
		std::cerr << "usage: ifc_foreign_files OUT.ifc IFC4|IFC2X3 m|mm|ft [WALLS | upper=LEVEL | shapes | services | fittings | network | booleans]\n";
		return 2;
	}
	const std::string schema = argv[2], unitName = argv[3];
	const double unit = unitName == "mm" ? 0.001 : unitName == "ft" ? 0.3048 : 1.0;
	Writer writer (schema == "IFC2X3", unit);
	const std::string option = argc > 4 ? argv[4] : "";
	if (option == "shapes")
		writer.Shapes ();
	else if (option == "services")
		writer.Services ();
	else if (option == "fittings")
		writer.Fittings ();
	else if (option == "network")
		writer.Network ();
	else if (option == "booleans")
		writer.Booleans ();
	else if (!option.empty () && option.rfind ("upper=", 0) != 0)
		writer.Walls (std::stoi (option));
	else
		writer.House (option.empty () ? 3.0 : std::stod (option.substr (6)));
	std::ofstream out (argv[1], std::ios::binary);
	out << writer.Text (argv[1]);
	return out ? 0 : 1;
}
