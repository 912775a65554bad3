// The per-element lists of the project file: their shapes, and the flags that tell the save and
// load hooks that the file's text is written or read item by item.
#include "Core/FileLists.hpp"

#include "Core/FileText.hpp"
#include "Core/ProjectState.hpp"

namespace acstub::model {

namespace {

// The list is built on first use, so a registration object constructed during static
// initialization in another source file finds it ready, whatever the order.
std::vector<ElementFileListShape>& Shapes ()
{
	static std::vector<ElementFileListShape> shapes;
	return shapes;
}

// Both are per thread: a save or load on one thread leaves the hooks on another unaffected, and
// work handed to another thread does not see them.
thread_local bool                     tl_writingFileText = false;
thread_local const StreamedFileLists* tl_streamedLists = nullptr;

}

ElementFileListRegistration::ElementFileListRegistration (const ElementFileListShape& shape)
{
	Shapes ().push_back (shape);
}

// The first shape registered under a name wins. The pointer leads into the vector, so a later
// registration can invalidate it.
const ElementFileListShape* FindElementFileList (std::string_view name)
{
	for (const ElementFileListShape& shape : Shapes ())
		if (name == shape.name)
			return &shape;
	return nullptr;
}

void WriteElementFileList (const ElementFileListShape& shape, const ProjectState& project, FileTextWriter& out, int depth)
{
	out.Open ('[');
	bool first = true;
	std::vector<API_Guid> guids;
	const size_t fieldCount = shape.fields.size ();
	for (const API_Guid& element : project.elementOrder) {
		guids.clear ();
		if (!shape.guidsOf (project, element, guids))
			continue;
		// The separator goes before each item but the first, because only guidsOf tells whether a
		// later element has an item.
		if (!first)
			out.Next (false);
		first = false;
		out.Indent (depth + 1);
		out.Open ('{');
		out.Member ("element", depth + 2);
		out.Text (GuidText (element));
		out.Next (false);
		out.Member (shape.member, depth + 2);
		if (fieldCount == 0) {
			// A list of guid texts stands on one line.
			out.Raw ("[");
			for (size_t i = 0; i < guids.size (); ++i) {
				if (i > 0)
					out.Raw (", ");
				out.Text (GuidText (guids[i]));
			}
			out.Raw ("]");
		} else {
			out.Open ('[');
			// Guids left over that do not fill an object are dropped: with two fields and five
			// guids, objects start at 0 and 2.
			for (size_t at = 0; at + fieldCount <= guids.size (); at += fieldCount) {
				out.Indent (depth + 3);
				out.Open ('{');
				for (size_t f = 0; f < fieldCount; ++f) {
					out.Member (shape.fields[f], depth + 4);
					out.Text (GuidText (guids[at + f]));
					out.Next (f + 1 == fieldCount);
				}
				out.Close ('}', depth + 3);
				// True for the last object: with two fields and six guids, at 2 gives 6 > 6,
				// false, and at 4 gives 8 > 6, true.
				out.Next (at + 2 * fieldCount > guids.size ());
			}
			out.Close (']', depth + 2);
		}
		out.Next (true);
		out.Close ('}', depth + 1);
		out.Flush (false);
	}
	out.Next (true);
	out.Close (']', depth);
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
	// Restoring the earlier value, not false, keeps an enclosing scope in force after a nested one
	// ends.
	tl_writingFileText = was;
}

ElementFileListItems* StreamedFileLists::Find (std::string_view name)
{
	for (auto& [listName, items] : lists)
		if (listName == name)
			return &items;
	return nullptr;
}

// Only the pointer is kept, so the lists must outlive the scope; passing null hides an outer
// scope's lists until this one ends.
LoadingStreamedListsScope::LoadingStreamedListsScope (const StreamedFileLists* lists) : was (tl_streamedLists)
{
	tl_streamedLists = lists;
}

LoadingStreamedListsScope::~LoadingStreamedListsScope ()
{
	tl_streamedLists = was;
}

// Null sends ForEachElementFileListItem to the tree, while a list found empty counts as read and
// yields no items. The cast is needed only because Find is not const; it changes nothing.
const ElementFileListItems* StreamedFileList (std::string_view name)
{
	return tl_streamedLists != nullptr ? const_cast<StreamedFileLists*> (tl_streamedLists)->Find (name) : nullptr;
}

}
