// Pictures of windows: File > Save as with a picture format writes what the current window shows
// (the strokes of its elements at its zoom, or of the entire drawing; the 3D window's bodies as
// an axonometric wireframe), and the image of the 3D or the PhotoRendering window.
#include "Images/ElementStrokes.hpp"
#include "Images/PictureFiles.hpp"
#include "Images/RenderedImage.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIImages.hpp"
#include "Core/DomainHooks.hpp"
#include "InputOutput/Location.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"
#include "View/ViewState.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace acstub::model;
using namespace acstub::images;

namespace {

// Colours carry alpha in the top byte, so both backgrounds are white and differ only in alpha. A
// viewer that ignores alpha still finds white behind the lines of a clear picture.
constexpr UInt32 PictureWhite = 0xFFFFFFFFu;
constexpr UInt32 PictureClear = 0x00FFFFFFu;
// A picture larger than this is refused as memory Archicad cannot have, before anything is
// allocated: windows may be sized up to 32767 pixels a side.
constexpr UInt64 MaxPicturePixels = 64ull * 1024 * 1024;
// The entire drawing keeps the window's scale up to this many pixels a side, then shrinks to fit.
constexpr double MaxEntireDrawingSide = 8192.0;
// In pixels on each side, and added after any shrinking, so the margin does not get thinner with
// the drawing.
constexpr double EntireDrawingMargin = 10.0;

// What the last photo rendering left in the PhotoRendering window; guarded by the session's lock.
std::optional<NewDisplay::NativeImage>& PictureRenderedImage ()
{
	// The reference is handed out unguarded, so a caller must hold the lock for as long as it uses
	// the image, not just for this call.
	static std::optional<NewDisplay::NativeImage> image;
	return image;
}

// Drops the image whatever the depth of the reset. It takes the lock itself.
void ResetPictureState (Session& session, ResetDepth)
{
	Lock lock (session.mutex);
	PictureRenderedImage ().reset ();
}

const DomainRegistration PictureDomain ({ "windowPictures", 520, nullptr, ResetPictureState, nullptr, nullptr, nullptr, nullptr });

// Pixel positions from model coordinates: x to the right, y up the window, each axis at its own
// scale (a window's box need not have its pixels' proportions).
struct PictureMap {
	// The model coordinates of the image's left and top edges, with the scales in pixels per model
	// unit.
	double xMin;
	double yMax;
	double xScale;
	double yScale;

	// Pixel centres lie at whole numbers, so the image's left edge is at -0.5. With xMin 0 and
	// xScale 10, x = 0.25 gives 2.0, the centre of the third pixel.
	API_Coord ToPixel (const API_Coord& p) const { return { (p.x - xMin) * xScale - 0.5, (yMax - p.y) * yScale - 0.5 }; }
};

// Liang-Barsky: the part of the segment inside the box, if any.
bool PictureClip (API_Coord& a, API_Coord& b, double xMin, double yMin, double xMax, double yMax)
{
	// The visible part runs from t0 to t1 as fractions of the way from a to b. Each box edge can
	// only narrow it.
	double t0 = 0.0;
	double t1 = 1.0;
	const double dx = b.x - a.x;
	const double dy = b.y - a.y;
	// One entry per edge: a point at t is inside that edge when p * t <= q. A negative p means the
	// segment enters across the edge, a positive p that it leaves.
	const double p[4] = { -dx, dx, -dy, dy };
	const double q[4] = { a.x - xMin, xMax - a.x, a.y - yMin, yMax - a.y };
	for (int i = 0; i < 4; ++i) {
		// Parallel to this edge, so dividing by p is impossible; the segment is wholly outside or
		// unaffected. A segment of zero length takes this branch four times and is kept if its
		// point is in the box.
		if (p[i] == 0.0) {
			if (q[i] < 0.0)
				return false;
			continue;
		}
		// From x = -5.5 to 4.5 with xMin = -0.5: p = -10 and q = -5, so t = 0.5 and the segment
		// starts halfway, at x = -0.5.
		const double t = q[i] / p[i];
		if (p[i] < 0.0)
			t0 = std::max (t0, t);
		else
			t1 = std::min (t1, t);
		if (t0 > t1)
			return false;
	}
	// Both new ends are measured from the old start, which the next line overwrites. When the
	// function returns false, a and b are unchanged.
	const API_Coord from = a;
	a = { from.x + t0 * dx, from.y + t0 * dy };
	b = { from.x + t1 * dx, from.y + t1 * dy };
	return true;
}

void PictureDraw (NewDisplay::NativeImage& image, const std::vector<Segment2D>& segments, const PictureMap& map)
{
	const double w = image.GetWidth ();
	const double h = image.GetHeight ();
	for (const Segment2D& segment : segments) {
		API_Coord a = map.ToPixel (segment.a);
		API_Coord b = map.ToPixel (segment.b);
		// Finiteness is tested first because NaN fails every comparison in PictureClip and would
		// pass as visible. The box reaches half a pixel beyond the outermost centres, which is the
		// full area of the border pixels.
		if (std::isfinite (a.x) && std::isfinite (a.y) && std::isfinite (b.x) && std::isfinite (b.y) && PictureClip (a, b, -0.5, -0.5, w - 0.5, h - 0.5))
			DrawLine (image, a, b, segment.argb);
	}
}

bool PictureOwnsPixels (UInt64 width, UInt64 height)
{
	// The product is taken in 64 bits, so two 32-bit sides cannot wrap round to a small number.
	// 8192 by 8192 is exactly the limit and passes.
	return width >= 1 && height >= 1 && width * height <= MaxPicturePixels;
}

// The elements a 2D window shows: those of its database, and on the floor plan those of the
// active story.
std::vector<Segment2D> PictureStrokesOfWindow (const Session& session)
{
	// Strokes keep the project's element order, and PictureDraw draws them in that order, so later
	// elements are drawn after earlier ones.
	std::vector<Segment2D> strokes;
	const ProjectState& project = session.project;
	const WindowData& window = session.currentWindow;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr || element->database != window.database)
			continue;
		if (window.type == APIWind_FloorPlanID && element->element.header.floorInd != session.activeStory)
			continue;
		std::vector<Segment2D> more = PlanStrokes (project, *element);
		strokes.insert (strokes.end (), more.begin (), more.end ());
	}
	return strokes;
}

// The 3D window looks at the model from the south-west, 30 degrees up, as an axonometry.
API_Coord PictureAxonometric (const Vec3& v)
{
	// The x axis runs right and up, the y axis left and up, z straight up: (1, 0, 0) lands at
	// about (0.87, 0.5) and (0, 1, 0) at (-0.87, 0.5). Depth is dropped.
	const double c = std::cos (M_PI / 6.0);
	return { (v.x - v.y) * c, (v.x + v.y) * 0.5 + v.z };
}

// Each face outline is stroked with no hidden line removal, so bodies at the back show through and
// an edge shared by two faces is stroked twice.
std::vector<Segment2D> PictureStrokesOfModel (const ProjectState& project)
{
	GS::Array<API_Guid> shown;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* element = FindElement (project, guid);
		// Elements of the null database go in from every story; the active story filters only the
		// floor plan.
		if (element != nullptr && element->database == API_Guid {})
			shown.Push (guid);
	}
	std::vector<Segment2D> strokes;
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, shown);
	for (const ModelElement& modelElement : model->elements) {
		const ElementData* element = FindElement (project, modelElement.guid);
		const UInt32 argb = element != nullptr ? ContourColor (project, *element) : 0xFF000000u;
		for (const ModelBody& body : modelElement.bodies)
			for (const BodyFace& face : body.faces) {
				// Bounds of the face's rings: the outline first, then the holes. Eight vertices
				// with a hole starting at 4 give 0, 4, 8, so the rings are 0 to 3 and 4 to 7. A
				// start beyond the end is clamped and yields an empty ring.
				std::vector<size_t> starts { 0 };
				for (UInt32 start : face.holeStarts)
					starts.push_back (std::min<size_t> (start, face.vertices.size ()));
				starts.push_back (face.vertices.size ());
				for (size_t c = 0; c + 1 < starts.size (); ++c) {
					std::vector<API_Coord> ring;
					for (size_t i = starts[c]; i < starts[c + 1]; ++i)
						if (face.vertices[i] < body.vertices.size ())
							ring.push_back (PictureAxonometric (body.vertices[face.vertices[i]]));
					// The modulo joins the last point back to the first, closing the ring.
					for (size_t i = 0; i < ring.size (); ++i)
						strokes.push_back ({ ring[i], ring[(i + 1) % ring.size ()], argb });
				}
			}
	}
	return strokes;
}

GSErrCode PictureNewImage (UInt64 width, UInt64 height, UInt32 background, NewDisplay::NativeImage& image)
{
	// Checked before the narrowing casts below, so they cannot lose digits.
	if (!PictureOwnsPixels (width, height))
		return APIERR_MEMFULL;
	image = NewDisplay::NativeImage (static_cast<UInt32> (width), static_cast<UInt32> (height), 32, nullptr);
	if (!image.IsValid ())
		return APIERR_MEMFULL;
	image.Fill (background);
	return NoError;
}

// The model fitted into the 3D window's pixels.
GSErrCode PictureOf3DWindow (const Session& session, UInt32 background, NewDisplay::NativeImage& image)
{
	const acstub::ViewWindowRecord view = ViewWindowOf (APIWind_3DModelID, API_Guid {});
	return DrawModelPicture (session, view.width, view.height, background, image);
}

// A 2D window at its zoom (crop), or its entire drawing at the window's scale.
GSErrCode PictureOf2DWindow (const Session& session, bool crop, UInt32 background, NewDisplay::NativeImage& image)
{
	const acstub::ViewWindowRecord view = ViewWindowOf (session.currentWindow.type, session.currentWindow.database);
	const std::vector<Segment2D> strokes = PictureStrokesOfWindow (session);
	// Pixels per model unit: a window 800 pixels wide showing 20 units has a scale of 40.
	const double xScale = view.width / (view.zoom.xMax - view.zoom.xMin);
	const double yScale = view.height / (view.zoom.yMax - view.zoom.yMin);
	// Without strokes there is no box to measure, so an empty drawing becomes a blank picture of
	// the window's size.
	if (crop || strokes.empty ()) {
		if (GSErrCode err = PictureNewImage (view.width, view.height, background, image))
			return err;
		PictureDraw (image, strokes, { view.zoom.xMin, view.zoom.yMax, xScale, yScale });
		return NoError;
	}
	// Started from a real point, not from zero, or the origin would always be counted as part of
	// the drawing.
	API_Box box { strokes.front ().a.x, strokes.front ().a.y, strokes.front ().a.x, strokes.front ().a.y };
	for (const Segment2D& stroke : strokes)
		for (const API_Coord& p : { stroke.a, stroke.b }) {
			box.xMin = std::min (box.xMin, p.x);
			box.yMin = std::min (box.yMin, p.y);
			box.xMax = std::max (box.xMax, p.x);
			box.yMax = std::max (box.yMax, p.y);
		}
	double shrink = 1.0;
	const double drawnWidth = (box.xMax - box.xMin) * xScale;
	const double drawnHeight = (box.yMax - box.yMin) * yScale;
	// Converting an infinite or NaN size to an integer below would be undefined behaviour.
	if (!std::isfinite (drawnWidth) || !std::isfinite (drawnHeight))
		return APIERR_MEMFULL;
	const double largest = std::max (drawnWidth, drawnHeight);
	// One factor serves both axes, which keeps the proportions: 16384 by 4096 gives 0.5, so 8192
	// by 2048, and 8212 by 2068 with the margins.
	if (largest > MaxEntireDrawingSide)
		shrink = MaxEntireDrawingSide / largest;
	// The margins also keep a drawing of no width, such as one vertical line, from giving a
	// zero-sized image.
	const UInt64 width = static_cast<UInt64> (std::ceil (drawnWidth * shrink + 2.0 * EntireDrawingMargin));
	const UInt64 height = static_cast<UInt64> (std::ceil (drawnHeight * shrink + 2.0 * EntireDrawingMargin));
	if (GSErrCode err = PictureNewImage (width, height, background, image))
		return err;
	const double xs = xScale * shrink;
	const double ys = yScale * shrink;
	// The margin is turned back into model units at the final scale. It is added to yMax because
	// the map measures down from the top.
	PictureDraw (image, strokes, { box.xMin - EntireDrawingMargin / xs, box.yMax + EntireDrawingMargin / ys, xs, ys });
	return NoError;
}

bool PictureShowsWindow (API_WindowTypeID type)
{
	return IsModelView (type) || type == APIWind_LayoutID || type == APIWind_MasterLayoutID || type == APIWind_DetailID ||
		   type == APIWind_WorksheetID || type == APIWind_DrawingID;
}

}

GSErrCode acstub::images::WritePictureFile (const IO::Location& location, const std::vector<unsigned char>& bytes)
{
	GS::UniString pathText;
	if (location.ToPath (&pathText) != NoError)
		return APIERR_BADPARS;
	const std::filesystem::path path (pathText.ToCStr ().Get ());
	if (path.empty () || std::filesystem::is_directory (path))
		return APIERR_BADPARS;
	if (GSErrCode err = CheckFileNotInUse (path.string ()); err != NoError)
		return err;
	// Written beside the target and moved over it, so a failed write leaves what was there.
	std::filesystem::path partial = path;
	partial += ".writing";
	{
		// The inner block closes the stream before the rename, since Windows may refuse to move a
		// file that is still open.
		std::ofstream out (partial, std::ios::binary | std::ios::trunc);
		if (!out)
			return APIERR_GENERAL;
		out.write (reinterpret_cast<const char*> (bytes.data ()), static_cast<std::streamsize> (bytes.size ()));
		// Flushing pushes out buffered bytes, so a full disk shows up here, before the old file is
		// replaced.
		if (!out.flush ()) {
			out.close ();
			std::error_code ignored;
			std::filesystem::remove (partial, ignored);
			return APIERR_GENERAL;
		}
	}
	std::error_code error;
	// The partial file is in the target's own folder, so this is a rename within one file system,
	// and it replaces an existing file.
	std::filesystem::rename (partial, path, error);
	if (error) {
		std::filesystem::remove (partial, error);
		return APIERR_GENERAL;
	}
	return NoError;
}

namespace {

// Built before the parameters are checked, so it has to accept null for either pointer.
std::string PictureSaveKey (const API_FileSavePars* pars, const API_SavePars_Picture* picture)
{
	std::string key = pars != nullptr ? std::to_string (pars->fileTypeID) : std::string ("-");
	if (picture != nullptr)
		key += ":" + std::to_string (picture->colorDepth) + (picture->dithered ? ":dithered" : "") + (picture->view2D ? ":2D" : ":3D") +
			   (picture->crop ? ":crop" : ":entire");
	return key;
}

}

GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* pars, const API_SavePars_Picture* picture)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ProjectOperation_Save", [&] { return PictureSaveKey (pars, picture); }))
		return err;
	if (pars == nullptr || picture == nullptr || pars->file == nullptr || !IsPictureFileType (pars->fileTypeID) || !IsPictureDepth (picture->colorDepth))
		return APIERR_BADPARS;
	const UInt32 background = picture->colorDepth == APIColorDepth_TC32 ? PictureClear : PictureWhite;
	NewDisplay::NativeImage image;
	{
		// The lock covers only the drawing. Encoding and writing work on the local image after it
		// is released, so slow disk work does not hold up the session.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!session.projectOpen)
			return APIERR_NOPLAN;
		const API_WindowTypeID type = session.currentWindow.type;
		if (!PictureShowsWindow (type))
			return APIERR_BADDATABASE;
		const GSErrCode drawn = type == APIWind_3DModelID ? PictureOf3DWindow (session, background, image)
														  : PictureOf2DWindow (session, picture->crop, background, image);
		if (drawn != NoError)
			return drawn;
	}
	std::vector<unsigned char> bytes;
	if (!EncodePicture (image, picture->colorDepth, picture->dithered, pars->fileTypeID, bytes))
		return APIERR_MEMFULL;
	return WritePictureFile (*pars->file, bytes);
}

GSErrCode ACAPI_View_GetCurrentImage (NewDisplay::NativeImage& image, const API_ImageSource& source)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_GetCurrentImage", std::to_string (source)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	switch (source) {
		case APIImageSource_3DWindow: {
			// The 3D window need only be open, not current, unlike saving, which takes the current
			// window.
			const bool open = std::any_of (session.openWindows.begin (), session.openWindows.end (),
										   [] (const WindowData& window) { return window.type == APIWind_3DModelID; });
			if (!open)
				return APIERR_BADDATABASE;
			return PictureOf3DWindow (session, PictureWhite, image);
		}
		// Succeeds even with no rendering stored, so the caller must test the image, not the error
		// code.
		case APIImageSource_PhotoRendering:
			// Never rendered: the window shows nothing yet.
			image = PictureRenderedImage ().has_value () ? *PictureRenderedImage () : NewDisplay::NativeImage ();
			return NoError;
		default: return APIERR_BADPARS;
	}
}

void acstub::images::StorePhotoRenderingImage (const NewDisplay::NativeImage& image)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	PictureRenderedImage () = image;
}

GSErrCode acstub::images::DrawModelPicture (const Session& session, UInt32 width, UInt32 height, UInt32 background, NewDisplay::NativeImage& image)
{
	// Comes first so that a refused size returns before the model is generated.
	if (GSErrCode err = PictureNewImage (width, height, background, image))
		return err;
	// The strokes are in axonometric model units, not pixels, so they go through DrawFitted
	// instead of a PictureMap.
	DrawFitted (image, PictureStrokesOfModel (session.project));
	return NoError;
}
