// The per-element lists of the project file: their shapes, and the flags that tell the save and
// load hooks that the file's text is written or read item by item.
#include "Core/FileLists.hpp"

namespace acstub::model {

namespace {

std::vector<ElementFileListShape>& Shapes ()
{
	static std::vector<ElementFileListShape> shapes;
	return shapes;
}

thread_local bool                     tl_writingFileText = false;
thread_local const StreamedFileLists* tl_streamedLists = nullptr;

}

ElementFileListRegistration::ElementFileListRegistration (const ElementFileListShape& shape)
{
	Shapes ().push_back (shape);
}

const ElementFileListShape* FindElementFileList (std::string_view name)
{
	for (const ElementFileListShape& shape : Shapes ())
		if (name == shape.name)
			return &shape;
	return nullptr;
}

bool WritingFileText ()
{
	return tl_writingFileText;
}

WritingFileTextScope::WritingFileTextScope () : was (tl_writingFileText)
{
	tl_writingFileText = true;
}

WritingFileTextScope::~WritingFileTextScope ()
{
	tl_writingFileText = was;
}

ElementFileListItems* StreamedFileLists::Find (std::string_view name)
{
	for (auto& [listName, items] : lists)
		if (listName == name)
			return &items;
	return nullptr;
}

LoadingStreamedListsScope::LoadingStreamedListsScope (const StreamedFileLists* lists) : was (tl_streamedLists)
{
	tl_streamedLists = lists;
}

LoadingStreamedListsScope::~LoadingStreamedListsScope ()
{
	tl_streamedLists = was;
}

const ElementFileListItems* StreamedFileList (std::string_view name)
{
	return tl_streamedLists != nullptr ? const_cast<StreamedFileLists*> (tl_streamedLists)->Find (name) : nullptr;
}

}
