// Reading element filters: the names Archicad's flag filters go by, and the listing request that
// turns a "filters" list into flag bits.
#include "Commands/Element/Common/ElementFilters.hpp"
#include "Commands/Element/Listing/ElementListing.hpp"

#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

// Checks how filter names become flag bits, first for one name through ConvertFilterStringToFlag,
// then for a whole "filters" list through ReadElementListingRequest, which combines the bits in
// its request. Names match exactly, and an unknown one gives 0, so it adds no filter.
// IncludeSubElemObjects has no bit and arrives as a separate bool.
TEST (ElementFilterNames, NamesGiveTheirBits)
{
	struct Case { const char* name; GSFlags bit; };
	const Case cases[] = {
		{ "IsEditable", 0x1 }, { "IsVisibleByLayer", 0x2 }, { "OnActualFloor", 0x4 }, { "IsVisibleIn3D", 0x8 },
		{ "InMyWorkspace", 0x10 }, { "IsIndependent", 0x20 }, { "OnActualLayout", 0x40 }, { "InCroppedView", 0x80 },
		{ "HasAccessRight", 0x200 }, { "IsVisibleByRenovation", 0x400 }, { "IsOverriddenByRenovation", 0x800 },
		{ "IsVisibleByStructureDisplay", 0x1000 },
		{ "IncludeSubElemObjects", 0 }, { "isEditable", 0 }, { "IsEditable ", 0 }, { "", 0 }, { "NoSuchFilter", 0 },
	};
	for (const Case& c : cases)
		EXPECT_EQ (ConvertFilterStringToFlag (c.name), c.bit) << '"' << c.name << '"';
}

TEST (ElementListingRequest, FilterNamesOutsideTheTableFilterNothing)
{
	struct Case {
		const char*         parameters;
		API_ElemFilterFlags filterBits;
		bool                includeSubElemObjects;
	};
	// An unknown name drops out alone, but an entry that is no string voids the list: beside the
	// 5, both IsEditable and IncludeSubElemObjects are lost.
	const Case cases[] = {
		{ R"({})", 0, false },
		{ R"({"filters": ["IsVisibleByLayer", "NoSuchFilter", "isEditable"]})", APIFilt_IsVisibleByLayer, false },
		{ R"({"filters": ["IsEditable", "OnActualFloor", "IncludeSubElemObjects"]})", APIFilt_IsEditable | APIFilt_OnActFloor, true },
		{ R"({"filters": ["IsEditable", 5, "IncludeSubElemObjects"]})", 0, false },
		{ R"({"filters": "IsEditable"})", 0, false },
	};
	for (const Case& c : cases) {
		GS::ObjectState parameters;
		ASSERT_TRUE (GS::ObjectStateFromJSON (c.parameters, parameters));
		ElementListingRequest request;
		// Malformed lists are not reported as errors either, so only the request's fields show
		// what was read.
		EXPECT_FALSE (ReadElementListingRequest (parameters, request).HasValue ()) << c.parameters;
		EXPECT_EQ (request.filterBits, c.filterBits) << c.parameters;
		EXPECT_EQ (request.includeSubElemObjects, c.includeSubElemObjects) << c.parameters;
	}
}

