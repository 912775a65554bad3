// Locations and files over the real file system.
#pragma once

#include "GSRoot/UniString.hpp"

namespace IO {

class Name {
public:
	Name () = default;
	explicit Name (const GS::UniString& name) : name (name) {}
	const GS::UniString& ToString () const { return name; }
private:
	GS::UniString name;
};

class Location {
public:
	Location () = default;
	explicit Location (const GS::UniString& path);

	GSErrCode AppendToLocal (const Name& localName);
	GSErrCode DeleteLastLocalName ();
	GSErrCode GetLastLocalName (Name* name) const;
	GSErrCode ToPath (GS::UniString* path) const;
	GS::UniString ToDisplayText () const;
	bool IsEmpty () const { return path.IsEmpty (); }
	bool operator== (const Location& other) const { return path == other.path; }

private:
	GS::UniString path;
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
	// Write mode starts the file empty, so a shorter text never keeps a stale tail.
	GSErrCode Open (OpenMode mode);
	GSErrCode Close ();
	GSErrCode WriteBin (const char* source, USize nOfCharToWrite, USize* written = nullptr);
	GSErrCode ReadBin (char* destination, USize nOfCharToRead, USize* read = nullptr);
	GSErrCode GetDataLength (UInt64* length) const;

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
		TemporaryFolder = 12
	};

	GSErrCode GetSpecialLocation (SpecialFolderID folderId, Location* location) const;
	GSErrCode CreateFolder (const Location& folder) const;
	// Creates the missing parents too; a folder that exists already is no error.
	GSErrCode CreateFolderTree (const Location& folder) const;
	GSErrCode Delete (const Location& location) const;
	bool Exists (const Location& location) const;
	bool IsFolder (const Location& location) const;
};

extern FileSystem fileSystem;

}
