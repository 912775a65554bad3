// The sample's libraries: every part so far is a file of the read-only built-in library (the
// markers in a folder of their own), beside a generic object subtype; a package of furniture; and
// a writable office library with a desk.
#include "SampleParts.hpp"

#include "ACAPI/APIGuid.hpp"
#include "StandIn/Project.hpp"

#include <stdexcept>
#include <string>

using namespace acstub;

namespace {

// Files the sample's library parts into three libraries: a built-in one, a furniture package and a
// writable office library. The parts that already exist are numbered through first and go to the
// built-in library, where the marker kinds tested here get a folder of their own. The generic
// subtype, the stool and the desk are added after that count is taken, so each is given its file
// explicitly. Builders that add parts later find a library again by name through
// SampleLibraryIndexNamed.
bool IsMarkerKind (API_LibTypeID kind)
{
	return kind == APILib_WindowMarkerID || kind == APILib_DoorMarkerID || kind == APILib_SectionMarkerID || kind == APILib_InteriorElevationMarkerID;
}

}

// The result is the zero-based position in the library list, and the first equal name wins. A list
// that cannot be fetched ends in the same exception as a name that is not in it.
Int32 SampleLibraryIndexNamed (const char* name)
{
	GS::Array<API_LibraryInfo> libraries;
	if (ACAPI_LibraryManagement_GetLibraries (&libraries) == NoError)
		for (UIndex i = 0; i < libraries.GetSize (); ++i)
			if (libraries[i].name == GS::UniString (name))
				return static_cast<Int32> (i);
	throw std::runtime_error (std::string ("the sample's library is missing: ") + name);
}

void AddSampleLibraries ()
{
	const Int32 builtIn = AddHostLibrary ("Orvak Built-in Library", "Libraries/Orvak Built-in Library");
	// Part indices start at 1, so the loop includes count itself. If the count cannot be read it
	// stays 0 and no part is filed.
	Int32 count = 0;
	ACAPI_LibraryPart_GetNum (&count);
	for (Int32 index = 1; index <= count; ++index) {
		API_LibPart part {};
		part.index = index;
		// An index that yields no part is skipped, and the remaining ones are still filed.
		if (ACAPI_LibraryPart_Get (&part) != NoError)
			continue;
		// The API allocates the location for the caller, who has to delete it. Only the name and
		// the kind are needed here.
		delete part.location;
		const GS::UniString name (part.docu_UName);
		// A door marker part named "X" becomes "Markers/X.gsm", while "Chair 30" becomes "Chair
		// 30.gsm" at the top of the library.
		SetLibraryPartFile (index, builtIn, (IsMarkerKind (part.typeID) ? GS::UniString ("Markers/") : GS::UniString ()) + name + ".gsm");
	}
	// The first id string is this subtype's own. The stool, the desk and the parts in
	// SampleMEP.cpp repeat it as their last id, so a change here has to be made there too.
	const Int32 subtype = AddLibraryPart (APILib_ObjectID, "Generic Object 30", 1.0, 1.0, {},
										  "{5C0B1E2A-7D3F-4A61-9B8C-0D1E2F3A4B5C}-{6D1C2F3B-8E40-4B72-AC9D-1E2F3A4B5C6D}",
										  "{00000000-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000000}");
	SetLibraryPartSubtype (subtype, true);
	SetLibraryPartFile (subtype, builtIn, "Subtypes/Generic Object 30.gsm");

	PackageManifest manifest;
	manifest.id = APIGuidFromString ("7E2D3A4C-9F51-4C83-BDAE-2F3A4B5C6D7E");
	manifest.mainVersion = 2;
	manifest.subVersion = 1;
	manifest.minArchicadVersion = 29;
	manifest.minArchicadBuildNumber = 3000;
	// The dependency repeats the name the built-in library was added under; rename both together,
	// along with the lookup in SampleMEP.cpp.
	manifest.dependencies.push_back ({ "Orvak Built-in Library", APIGuidFromString ("8F3E4B5D-A062-4D94-8EBF-3A4B5C6D7E8F"), 30 });
	const Int32 package = AddHostLibrary ("Orvak Furniture Package", "Libraries/Orvak Furniture Package", manifest);
	// ZZYZX is the GDL height parameter; the two sizes before it give only the footprint, 0.4 by
	// 0.4.
	const Int32 stool = AddLibraryPart (APILib_ObjectID, "Stool 30", 0.4, 0.4, { MakeAddPar ("ZZYZX", APIParT_Length, 0.45) },
										"{9A4F5C6E-B173-4EA5-9FC0-4B5C6D7E8F90}-{AB506D7F-C284-4FB6-A0D1-5C6D7E8F9001}",
										"{5C0B1E2A-7D3F-4A61-9B8C-0D1E2F3A4B5C}-{6D1C2F3B-8E40-4B72-AC9D-1E2F3A4B5C6D}");
	SetLibraryPartFile (stool, package, "Stool 30.gsm");

	// A library of the office's own, writable, whose parts scripts may edit.
	const Int32 office = AddHostWritableLibrary ("Orvak Office Library", "Libraries/Orvak Office Library");
	const Int32 desk = AddLibraryPart (APILib_ObjectID, "Office Desk 30", 1.6, 0.8, { MakeAddPar ("ZZYZX", APIParT_Length, 0.75) },
									   "{B6617E80-D395-4FC7-B1E2-6D7E8F900112}-{C7728F91-E4A6-40D8-82F3-7E8F90011223}",
									   "{5C0B1E2A-7D3F-4A61-9B8C-0D1E2F3A4B5C}-{6D1C2F3B-8E40-4B72-AC9D-1E2F3A4B5C6D}");
	SetLibraryPartFile (desk, office, "Office Desk 30.gsm");
}
