// The error objects of design option results and the look-ups in the lists read before a step.
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

namespace {

// Comparing the text checks the names, order and types of the fields in one go.
std::string Json (const GS::ObjectState& state)
{
	return GS::ObjectStateToJSON (state);
}

// Stands for a design option object: the look-up needs a guid and a name only.
struct Named {
	GS::Guid      guid;
	GS::UniString name;
	// Tells apart entries that share a guid or a name, so a test can see which one was found.
	int           tag;
	GS::Guid      GetGuid () const { return guid; }
	GS::UniString GetName () const { return name; }
};

}

TEST (DesignOptionsCommonTest, ErrorObjectOfAResult)
{
	struct Case { ACAPI::Result<void> result; const char* expected; };
	// A result without an error still gives an object, with code 0 and without the caller's
	// sentence.
	const Case cases[] = {
		{ ACAPI::Result<void> (), R"({"code":0,"message":"NoError"})" },
		{ ACAPI::Error { APIERR_NOACCESSRIGHT, "Reserved by ben." }, R"({"code":-2130312909,"message":"Reserved by ben."})" },
		// Archicad may give no text: the caller's sentence stands in.
		{ ACAPI::Error { APIERR_GENERAL, "" }, R"({"code":-2130313215,"message":"Not editable."})" },
	};
	for (const Case& c : cases)
		EXPECT_EQ (Json (CreateErrorObjectState (c.result, "Not editable.")), c.expected);
}

TEST (DesignOptionsCommonTest, EditabilityPair)
{
	GS::ObjectState editable;
	// An editable object gets the flag alone, with no error object beside it.
	DesignOptionsCommon::AddEditabilityPair (ACAPI::Result<void> (), editable);
	EXPECT_EQ (Json (editable), R"({"isEditable":true})");
	GS::ObjectState reserved;
	// The error has no text, so the pair brings its own sentence.
	DesignOptionsCommon::AddEditabilityPair (ACAPI::Error { APIERR_NOACCESSRIGHT, "" }, reserved);
	EXPECT_EQ (Json (reserved), R"({"isEditable":false,"notEditableError":{"code":-2130312909,"message":"Not editable."}})");
}

TEST (DesignOptionsCommonTest, LookupsTakeTheFirstMatch)
{
	const GS::Guid first ("0123ABCD-4567-89AB-CDEF-0123456789AB");
	const GS::Guid second ("1123ABCD-4567-89AB-CDEF-0123456789AB");
	// The first guid and the name Roof both occur twice, and the last entry has a null guid.
	const DesignOptionsCommon::LookupList<Named> list ({ { first, "Roof", 1 }, { second, "Roof", 2 }, { first, "Other", 3 }, { GS::Guid (), "Null", 4 } });
	EXPECT_EQ (list.FindByGuid (first)->tag, 1);
	EXPECT_EQ (list.FindByGuid (second)->tag, 2);
	// A null guid finds nothing, although the fourth entry holds one. That entry can still be
	// found by its name.
	EXPECT_FALSE (list.FindByGuid (GS::Guid ()).has_value ());
	EXPECT_FALSE (list.FindByGuid (GS::Guid ("2123ABCD-4567-89AB-CDEF-0123456789AB")).has_value ());
	EXPECT_EQ (list.FindByName ("Roof")->tag, 1);
	// Names are compared with their case.
	EXPECT_FALSE (list.FindByName ("roof").has_value ());
	EXPECT_EQ (list.FindByName ("Null")->tag, 4);
}
