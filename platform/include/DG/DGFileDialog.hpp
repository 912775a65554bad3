// The system's file chooser. Headless: the scripted user picks the files, or cancels.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"
#include "InputOutput/Location.hpp"

namespace FTM {

struct FileType {
	GS::UniString name;
	GS::UniString extension;
	UInt32 macType = 0;
	UInt32 macCreator = 0;
};

struct FileTypeGroup {
	GS::UniString name;
	GS::Array<FileType> types;
};

}

namespace DG {

class FileDialog {
public:
	enum Type : short { OpenFile = 0, OpenMultiFile = 1, Save = 2, OpenFolder = 3 };

	explicit FileDialog (Type type);

	void SetTitle (const GS::UniString& title);
	void SetOKButtonText (const GS::UniString& text);
	void AddFilter (const FTM::FileTypeGroup& group);

	// Shows the dialog; true when the user chose something, false when cancelled.
	bool Invoke ();
	USize GetSelectionCount () const;
	IO::Location GetSelectedFile (UIndex index) const;

private:
	Type type;
	GS::UniString title;
	GS::UniString okText;
	GS::Array<FTM::FileTypeGroup> filters;
	GS::Array<IO::Location> selection;
};

}
