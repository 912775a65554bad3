// The markups of PDF files as issues, read through qpdf: every markup annotation of the pages (notes,
// free text, shapes, lines, ink, text markups, stamps ...; not links, form fields or pop-ups) is
// one issue, named by its text, or by its kind when it has none.
#include "Markups/MarkupStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/FileValues.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"

// qpdf's pointers are plain shared pointers here.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace acstub::model;

namespace {

// Larger files are not read.
constexpr std::uintmax_t PdfMaxFileSize = std::uintmax_t (1) << 28;
// A PDF's header may come after other bytes, within the first kilobyte.
constexpr size_t PdfHeaderWindow = 1024;

// The markup annotations of the PDF format; the others (Link, Widget, Popup, Screen, Movie,
// PrinterMark, TrapNet, Watermark, 3D ...) are no one's remark.
const std::set<std::string>& MarkupSubtypes ()
{
	static const std::set<std::string> subtypes = { "/Text",     "/FreeText", "/Line",      "/Square", "/Circle", "/Polygon",
													"/PolyLine", "/Highlight", "/Underline", "/Squiggly", "/StrikeOut", "/Stamp",
													"/Caret",    "/Ink",      "/FileAttachment", "/Sound", "/Redact" };
	return subtypes;
}

std::optional<std::string> ReadPdfBytes (const std::string& path)
{
	std::error_code error;
	if (path.empty () || path.find ('\0') != std::string::npos || !std::filesystem::path (path).is_absolute () ||
		!std::filesystem::is_regular_file (path, error) || error)
		return std::nullopt;
	const std::uintmax_t size = std::filesystem::file_size (path, error);
	if (error || size > PdfMaxFileSize)
		return std::nullopt;
	std::ifstream file (path, std::ios::binary);
	std::string bytes (static_cast<size_t> (size), '\0');
	if (!file.read (bytes.data (), static_cast<std::streamsize> (size)))
		return std::nullopt;
	return bytes;
}

// The names of the file's markup annotations, page by page in the pages' order; nothing when the
// bytes are no PDF that qpdf reads.
std::optional<std::vector<std::string>> PdfMarkupNames (const std::string& path, const std::string& bytes)
{
	if (bytes.substr (0, PdfHeaderWindow).find ("%PDF-") == std::string::npos)
		return std::nullopt;
	std::vector<std::string> names;
	try {
		QPDF pdf;
		pdf.setSuppressWarnings (true);
		pdf.processMemoryFile (path.c_str (), bytes.data (), bytes.size ());
		for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper (pdf).getAllPages ()) {
			for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations ()) {
				const std::string subtype = annotation.getSubtype ();
				if (!MarkupSubtypes ().contains (subtype))
					continue;
				QPDFObjectHandle contents = annotation.getObjectHandle ().getKey ("/Contents");
				std::string name = contents.isString () ? contents.getUTF8Value () : std::string ();
				if (name.find_first_not_of (" \t\r\n") == std::string::npos)
					name = subtype.substr (1);
				names.push_back (std::move (name));
			}
		}
	} catch (const std::exception&) {
		return std::nullopt;
	}
	return names;
}

}

GSErrCode ACAPI_Markup_ImportFromPDF (const IO::Location& pdfFile, bool silentMode, bool openMarkupPalette)
{
	GS::UniString pathText;
	pdfFile.ToPath (&pathText);
	const std::string path = pathText.ToUTF8 ();
	bool takesEffect = true;
	const std::string key = Json { { "path", path }, { "silentMode", silentMode }, { "openMarkupPalette", openMarkupPalette } }.dump ();
	if (GSErrCode err = acstub::Call ("ACAPI_Markup_ImportFromPDF", key, takesEffect))
		return err;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
	}
	if (!takesEffect)
		return NoError;
	const std::optional<std::string> bytes = ReadPdfBytes (path);
	if (!bytes.has_value ())
		return APIERR_GENERAL;
	const std::optional<std::vector<std::string>> names = PdfMarkupNames (path, *bytes);
	if (!names.has_value ())
		return APIERR_GENERAL;
	if (names->empty ())
		return NoError;

	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const Int32 now = static_cast<Int32> (std::time (nullptr));
	MarkupData& data = EditMarkups (session.project);
	for (const std::string& name : *names) {
		MarkupIssueData issue;
		issue.guid = NewGuid ();
		issue.name = GS::UniString (name.c_str ());
		issue.creaTime = issue.modiTime = now;
		data.issues.push_back (std::move (issue));
	}
	return NoError;
}
