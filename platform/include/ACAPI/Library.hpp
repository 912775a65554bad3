// The libraries as the object interface gives them: the library manager, the libraries of the
// project's list with their package data, loaded library parts, and the part files (GSM objects)
// with their modifier. Over the same library list and part tables as the ACAPI_LibraryManagement
// and ACAPI_LibraryPart calls.
#pragma once

#include "ACAPI/ModifierBase.hpp"
#include "GSRoot/Guid.hpp"
#include "GSRoot/Ref.hpp"
#include "Graphix/Image.hpp"
#include "InputOutput/Location.hpp"
#include "VectorImage/VectorImage.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ACAPI::Library {

class LibraryManager;
class Modifier;

// A handle onto a library of the project's list, by its location.
class Library : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	Result<IO::Location>  GetLocation () const;
	Result<GS::UniString> GetName () const;
	Result<bool>          IsPackage () const;
	// The package getters answer an error for a library that is no package.
	Result<GS::Guid>      GetPackageID () const;
	Result<UInt32>        GetPackageMainVersion () const;
	Result<UInt32>        GetPackageSubVersion () const;
	Result<UInt32>        GetPackageMinACVersion () const;
	Result<UInt32>        GetPackageMinACBuildNumber () const;
	struct Dependency {
		GS::UniString name;
		GS::Guid      packageId;
		UInt32        version = 0;
	};
	Result<std::vector<Dependency>> GetPackageDependencies () const;

private:
	friend class LibraryManager;
	Library (const GS::UniString& path, size_t position) : path (path), position (position) {}

	GS::UniString path;
	size_t        position;		// where the library was in the list: found there at once while it stays
};

// Every library: the predicate of FindLibraries that selects all.
bool SelectAllLibraries (const Library& library);

// What kind of file a loaded part is.
enum class LibPartType : Int32 {
	Object = 0,
	Image = 1,
	Text = 2,
	BinaryListCrit = 3
};

// A handle onto a loaded part, by its file; it goes stale when the file is no longer loaded.
class LibPart : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	Result<LibPartType> GetType () const;

private:
	friend class LibraryManager;
	LibPart (const std::string& file, Int32 index) : file (file), index (index) {}

	std::string file;		// the part's file, as the part tables hold it
	Int32       index;		// its index while it is loaded from that file
};

// A custom section of a part file: its data version and its bytes.
struct GSMSectionData {
	Int16                  dataVersion = 0;
	std::vector<std::byte> data;
};

// A part file, loaded or not.
class GSMObject : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	// False for a part of a read-only library or of a package, and for a file that is no part.
	Result<bool> IsEditable () const;
	// Runs modify on a modifier over the file's content, in one undoable step with the title (or
	// in the step that is open already); when it answers 0 the file is written with what the
	// modifier holds and loaded again. A non-zero answer, or a modifier call that failed, leaves the
	// file as it was and answers an error.
	Result<void> Modify (const std::function<int (Modifier&)>& modify, const GS::UniString& undoName) const;

	// ---- Content: pictures, the 2D symbol, custom sections, new parts of a subtype ----
	// An empty reference when the part has no such picture.
	Result<GS::Ref<GX::Image, GS::Counter>> GetPreviewPicture () const;
	Result<GS::Ref<GX::Image, GS::Counter>> GetDarkPreviewPicture () const;
	// In stored order.
	Result<std::vector<GS::Ref<GX::Image, GS::Counter>>> GetGDLPictures () const;
	Result<std::vector<GS::Ref<GX::Image, GS::Counter>>> GetDarkGDLPictures () const;
	Result<VectorImage> Get2DVectorImage () const;
	bool HasCustomSection (UInt32 sectionId, UInt16 index) const;
	Result<GSMSectionData> GetCustomSection (UInt32 sectionId, UInt16 index) const;
	// Writes a new part file at the location: an object of the ancestor's kind whose parent is the
	// ancestor, with its parameters and nothing else; loaded when the file lies in a loaded library.
	// An error when the ancestor is no subtype, something is at the location or it cannot be written.
	static Result<GSMObject> CreateNew (const IO::Location& location, const GSMObject& ancestor);

	const GS::UniString& GetPath () const { return path; }

private:
	friend class LibraryManager;
	friend class Modifier;
	explicit GSMObject (const GS::UniString& path) : path (path) {}

	GS::UniString path;
};

// The changes of one Modify, on a copy of the part's content; each setter answers an error when
// it cannot take the value, and a failed setter makes Modify fail.
class Modifier {
public:
	Modifier (const Modifier&) = delete;
	Modifier& operator= (const Modifier&) = delete;
	~Modifier ();

	Result<void> SetMasterScript (const GS::UniString& script);
	Result<void> SetParameterScript (const GS::UniString& script);
	Result<void> Set2DScript (const GS::UniString& script);
	Result<void> Set3DScript (const GS::UniString& script);
	Result<void> SetPropertiesScript (const GS::UniString& script);
	Result<void> SetInterfaceScript (const GS::UniString& script);
	Result<void> SetForwardMigrationScript (const GS::UniString& script);
	Result<void> SetBackwardMigrationScript (const GS::UniString& script);
	Result<void> DeleteMasterScript ();
	Result<void> DeleteParameterScript ();
	Result<void> Delete2DScript ();
	Result<void> Delete3DScript ();
	Result<void> DeletePropertiesScript ();
	Result<void> DeleteInterfaceScript ();
	Result<void> DeleteForwardMigrationScript ();
	Result<void> DeleteBackwardMigrationScript ();

	// Metadata and flags: the password is kept only as a digest, never as the text given.
	Result<void> SetAuthor (const GS::UniString& author);
	Result<void> SetKeywords (const GS::UniString& keywords);
	Result<void> SetLicense (const GS::UniString& license);
	Result<void> SetLicenseVersion (const GS::UniString& licenseVersion);
	Result<void> SetPassword (const GS::UniString& password);
	Result<void> SetPlaceable (bool placeable);
	Result<void> SetUIDefault (bool uiDefault);
	Result<void> SetIsSubtype (bool isSubtype);
	Result<void> SetHierarchicalPagesUsed (bool used);

	// ---- Content: pictures, the 2D symbol and custom sections ----
	Result<void> DeletePreviewPicture ();
	Result<void> DeleteDarkPreviewPicture ();
	Result<void> DeleteGDLPictures ();
	Result<void> DeleteDarkGDLPictures ();
	Result<void> Delete2DVectorImage ();
	Result<void> Set2DVectorImage (const VectorImage& image);
	// Creates the section or replaces it.
	Result<void> SetCustomSection (UInt32 sectionId, UInt16 index, const GSMSectionData& section);
	// An error when the part has no such section.
	Result<void> DeleteCustomSection (UInt32 sectionId, UInt16 index);

	struct Content;

private:
	friend class GSMObject;
	explicit Modifier (Content& content) : content (content) {}
	Result<void> SetScript (int section, const GS::UniString& script);
	Result<void> DeleteScript (int section);
	// The fault injection and call log entry of one modifier call; an error marks the modify failed.
	std::optional<Error> Refused (const char* function, const std::string& key = {});

	Content& content;
	bool     failed = false;
};

class LibraryManager {
public:
	std::vector<Library> FindLibraries (const std::function<bool (const Library&)>& predicate) const;
	// By the file name with its extension, as the loaded part list gives it.
	Result<LibPart>   GetLibPartByName (const GS::UniString& fileName) const;
	Result<GSMObject> GetGSMObjectOfLibPart (const LibPart& libPart) const;
	// The loaded part of the file; an error when the file is not among the loaded parts.
	Result<LibPart>   GetLibPartByGSMObject (const GSMObject& object) const;

private:
	friend Result<LibraryManager> GetLibraryManager ();
	LibraryManager () = default;
};

// An error while no project is open.
Result<LibraryManager> GetLibraryManager ();

}
