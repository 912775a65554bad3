// The headless file chooser: the scripted user's next answer picks the files, and each dialog
// is recorded in the dialogs journal with what it showed.
#include "DG/DGFileDialog.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/State.hpp"

#include <algorithm>

namespace DG {

// Answers a file chooser from a queue of scripted answers. The setters and AddFilter only keep
// what Invoke later writes into its record. Invoke takes one answer, turns it into the selection
// that the two getters read, and appends a record to the application's dialogs. The application's
// mutex guards both the queue and that list.
FileDialog::FileDialog (Type type) : type (type) {}

void FileDialog::SetTitle (const GS::UniString& text) { title = text; }
void FileDialog::SetOKButtonText (const GS::UniString& text) { okText = text; }
void FileDialog::AddFilter (const FTM::FileTypeGroup& group) { filters.Push (group); }

bool FileDialog::Invoke ()
{
	// Without this, a refused call or an empty queue would leave the choice of an earlier Invoke
	// in place.
	selection.Clear ();
	std::optional<std::vector<std::string>> answer;
	const bool refused = acstub::Call ("DG::FileDialog::Invoke", title.ToUTF8 ()) != NoError;
	{
		// The answer is taken off the queue even when the call was refused, so a refusal still
		// uses up one answer.
		std::lock_guard lock (acstub::TheApp ().mutex);
		auto& answers = acstub::TheApp ().fileDialogAnswers;
		if (!answers.empty ()) {
			answer = std::move (answers.front ());
			answers.pop_front ();
		}
	}
	if (!refused && answer.has_value ()) {
		// Only a multi-file dialog hands back more than one choice.
		const size_t taken = type == OpenMultiFile ? answer->size () : std::min<size_t> (answer->size (), 1);
		for (size_t i = 0; i < taken; ++i)
			selection.Push (IO::Location (GS::UniString ((*answer)[i].c_str ())));
	}

	// The last value is 2 when nothing was chosen and 1 otherwise, matching the returned bool.
	acstub::DialogRecord record { "file", 0, title.ToUTF8 (), {}, short (selection.IsEmpty () ? 2 : 1) };
	record.fileDialogType = type;
	record.okButtonText = okText.ToUTF8 ();
	for (const FTM::FileTypeGroup& group : filters) {
		acstub::FileFilterRecord filter { group.name.ToUTF8 (), {} };
		for (const FTM::FileType& fileType : group.types)
			filter.extensions.push_back (fileType.extension.ToUTF8 ());
		record.filters.push_back (std::move (filter));
	}
	for (const IO::Location& location : selection) {
		GS::UniString path;
		location.ToPath (&path);
		record.chosenPaths.push_back (path.ToUTF8 ());
	}
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::TheApp ().dialogs.push_back (std::move (record));
	return !selection.IsEmpty ();
}

USize FileDialog::GetSelectionCount () const { return selection.GetSize (); }

IO::Location FileDialog::GetSelectedFile (UIndex index) const
{
	// An index past the end gives a default location.
	return index < selection.GetSize () ? selection[index] : IO::Location ();
}

}
