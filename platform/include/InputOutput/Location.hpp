// Locations and files over the real file system.
#pragma once

#include "GSRoot/UniString.hpp"

#include <functional>

// A file that another user of it holds open (the running project's own file), so it cannot be
// replaced or written: the file system's "file busy" code.
constexpr GSErrCode ErrFileBusy = -47;

namespace IO {

class Name {
public:
	Name () = default;
	explicit Name (const GS::UniString& name) : name (name) {}
	const GS::UniString& ToString () const { return name; }
	// The text after the last "." (none for a name without one, or one that only begins with it).
	GS::UniString GetExtension () const;
private:
	GS::UniString name;
};

// A "/"-separated path of local names, to be joined below a location.
class RelativeLocation {
public:
	RelativeLocation () = default;
	explicit RelativeLocation (const GS::UniString& path) : path (path) {}
	const GS::UniString& ToString () const { return path; }
private:
	GS::UniString path;
};

class Location {
public:
	Location () = default;
	explicit Location (const GS::UniString& path);

	// Locations made with new (those the library calls hand out, which their callers delete) are
	// logged as "IO::Location::New" and "IO::Location::Delete", so a test sees each one released.
	static void* operator new (size_t size);
	static void  operator delete (void* block) noexcept;

	GSErrCode AppendToLocal (const Name& localName);
	// Joins each "/"-separated part in turn as a local name; empty parts (a leading, doubled or
	// trailing "/") are skipped. The parts are taken as they are: the caller vets "." and "..".
	GSErrCode AppendToLocal (const RelativeLocation& relative);
	GSErrCode DeleteLastLocalName ();
	GSErrCode GetLastLocalName (Name* name) const;
	GSErrCode ToPath (GS::UniString* path) const;
	GS::UniString ToDisplayText () const;
	bool IsEmpty () const { return path.IsEmpty (); }
	// A stable 32-bit hash of the location: the same place hashes the same in every run.
	UInt32 GenerateHashValue () const;
	// The user a location on a server is opened as; local locations have none.
	GS::UniString GetUserName () const { return userName; }
	void SetUserName (const GS::UniString& name) { userName = name; }
	bool operator== (const Location& other) const { return path == other.path; }

private:
	GS::UniString path;
	GS::UniString userName;
};

class File {
public:
	enum OnNotFound { Fail, Create };
	enum OpenMode { ReadMode = 1, WriteMode = 2, ReadWriteMode = 3, AppendMode = 4 };

	File (const Location& location, OnNotFound onNotFound = Fail);
	~File ();

	File (const File&) = delete;
	File& operator= (const File&) = delete;

	GSErrCode GetStatus () const { return status; }
	const Location& GetLocation () const { return location; }
	// Write mode starts the file empty, so a shorter text never keeps a stale tail.
	GSErrCode Open (OpenMode mode);
	GSErrCode Close ();
	GSErrCode WriteBin (const char* source, USize nOfCharToWrite, USize* written = nullptr);
	GSErrCode ReadBin (char* destination, USize nOfCharToRead, USize* read = nullptr);
	GSErrCode GetDataLength (UInt64* length) const;
	// A number that grows with every change of the file's contents, also several in one second
	// and also by other programs; never 0. An error when the file cannot be read.
	GSErrCode GetModificationStamp (Int32* stamp) const;

private:
	Location  location;
	GSErrCode status;
	void*     stream = nullptr;
};

// Folder operations of the file system layer.
class FileSystem {
public:
	// Only the folders the add-on asks for; they lie under the stand-in's data folder.
	enum SpecialFolderID : Int32 {
		ApplicationFile = 1,		// the running Archicad application itself
		TemporaryFolder = 12,
		ApplicationSupportFolder = 13
	};

	GSErrCode GetSpecialLocation (SpecialFolderID folderId, Location* location) const;
	GSErrCode CreateFolder (const Location& folder) const;
	// Creates the missing parents too; a folder that exists already is no error.
	GSErrCode CreateFolderTree (const Location& folder) const;
	// Removes a file, or a folder with all it holds; a symbolic link is removed itself, never followed.
	GSErrCode Delete (const Location& location) const;
	// *contains tells whether a file or folder is at the location (a link counts by its target, so a
	// dangling link is nothing); an error only when it cannot tell.
	GSErrCode Contains (const Location& location, bool* contains) const;
	// Copies a file to a new place (its folder must exist); an error when something is there already.
	GSErrCode Copy (const Location& from, const Location& to) const;
	bool Exists (const Location& location) const;
	bool IsFolder (const Location& location) const;
};

extern FileSystem fileSystem;

// A folder on disk, opened to list what it holds.
class Folder {
public:
	enum OnNotFound { Fail = 0, Create = 1 };

	// Create makes the missing folder (and its parents); a status error when it is not a folder.
	explicit Folder (const Location& location, OnNotFound onNotFound = Fail);

	GSErrCode GetStatus () const { return status; }
	// Visits the entries by name, ascending; a symbolic link to a folder counts as a folder.
	GSErrCode Enumerate (const std::function<void (const Name& name, bool isFolder)>& visit) const;
	bool Contains (const Name& name) const;
	// The same, telling a failed look apart from an absent entry.
	GSErrCode Contains (const Name& name, bool* contains) const;

private:
	Location  location;
	GSErrCode status;
};

}
