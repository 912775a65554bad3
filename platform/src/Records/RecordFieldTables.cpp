// The field tables of every plain record the project stores.
#include "Records/RecordFieldMaker.hpp"

#include <array>

namespace acstub::model {

// A specialization has to be declared before the first code that uses it, and MakeField uses the
// table of each nested struct. Records nested in several tables are therefore declared here. A
// nested record without a line here needs its TABLE above the first table that holds it, as
// API_Base stands above API_DimElem.
template <> const FieldTable& TableFor<API_StoryVisibility> ();
template <> const FieldTable& TableFor<API_ExtendedPenType> ();
template <> const FieldTable& TableFor<API_CoverFillTransformation> ();
template <> const FieldTable& TableFor<API_HatchOrientation> ();
// Nested by the wall, column, beam, object and morph tables, which all point to this one table: a
// field added to it shows up in all of them.
template <> const FieldTable& TableFor<API_LinkToSettings> ();
template <> const FieldTable& TableFor<API_Polygon> ();
template <> const FieldTable& TableFor<API_RoofLevelData> ();
// The window table nests this one, and windows, doors and skylights are all bound to the window
// table, so a change here reaches all three.
template <> const FieldTable& TableFor<API_OpeningBaseType> ();
template <> const FieldTable& TableFor<API_AssemblySegmentData> ();
template <> const FieldTable& TableFor<API_TextType> ();
template <> const FieldTable& TableFor<API_ArrowData> ();
template <> const FieldTable& TableFor<API_Box> ();
// This declaration cannot be dropped even though the table is in this same file: the level
// dimension table uses it for note1 and stands above the TABLE of API_NoteType.
template <> const FieldTable& TableFor<API_NoteType> ();

// The header that an owner's memo hands out at the head of each subelement record. The project
// keeps it zero (ACAPI_Element_GetMemo fills it), so it shows in no file and no stamp.
const FieldTable& SubelementHeadFields ();
// Written out by hand because F (head) would link the head to TableFor<API_Elem_Head>, the short
// table with three fields, whose specialization also comes only further down. The values are in
// the order MakeField fills them: name, offset, size, kind, count, element size, element
// alignment, nested table. Like F, it needs Rec to name the record around it.
#define SUBELEMENT_HEAD                                                                                \
	FieldDesc { "head", offsetof (Rec, head), sizeof (API_Elem_Head), FieldKind::Struct, 1, sizeof (API_Elem_Head), \
				alignof (API_Elem_Head), &SubelementHeadFields () }

// In this and the tables below, a field's place comes from offsetof and not from its position in
// the list, so reordering a list moves no offsets. A member that is not listed has no entry, and
// code that walks the table will not meet it. A new member of a record therefore has to be added
// to its list to be seen.
TABLE (ValueRecord, API_StoryVisibility,
		F (showOnHome), F (showAllAbove), F (showAllBelow), F (showRelAbove), F (showRelBelow),)

TABLE (ValueRecord, API_ExtendedPenType,
		F (penIndex), F (colorOverridePenIndex),)

TABLE (ValueRecord, API_CoverFillTransformation,
		F (origo), F (xAxis), F (yAxis),)

TABLE (ValueRecord, API_HatchOrientation,
		F (type), F (origo), F (matrix00), F (matrix10), F (matrix01), F (matrix11), F (innerRadius),)

TABLE (ValueRecord, API_LinkToSettings,
		F (homeStoryDifference), F (newCreationMode),)

TABLE (ValueRecord, API_Polygon,
		F (nCoords), F (nSubPolys), F (nArcs),)

TABLE (ValueRecord, API_ArrowData,
		F (arrowType), F (arrowPen), F (arrowSize), F (arrowVisible),)

TABLE (ValueRecord, API_Box,
		F (xMin), F (yMin), F (xMax), F (yMax),)

TABLE (ValueRecord, API_RoofLevelData,
		F (levelHeight), F (levelAngle),)

TABLE (Record, API_OpeningBaseType,
		F (libInd), F (width), F (height), F (reflected), F (oSide), F (refSide), F (reveal), F (revealDepthOffset),
		F (revealDepthFromSide), F (pen), F (mat), F (markerGuid),)

TABLE (Record, API_AssemblySegmentData,
		F (nominalWidth), F (nominalHeight), F (isWidthAndHeightLinked), F (circleBased),
		F (modelElemStructureType), F (buildingMaterial), F (profileAttr), F (isHomogeneous),)

TABLE (Record, API_TextType,
		F (loc), F (angle), F (size), F (pen), F (font), F (faceBits), F (effectBits), F (width), F (spacing),
		F (anchor), F (just), F (nonBreaking), F (fixedSize), F (multiStyle), F (nLine), F (widthFactor),
		F (charSpaceFactor), F (usedContour), F (usedFill), F (contourPen), F (fillPen), F (fixedAngle),
		F (contourOffset), F (flipEnabled), F (textFrameShape), F (textFrameSizeFixed), F (textFrameFixedWidth),
		F (textFrameFixedHeight), F (height), F (useEolPos),)

TABLE (Record, API_WallType,
		F (type), F (modelElemStructureType), F (buildingMaterial), F (composite), F (profileAttr), F (begC),
		F (endC), F (angle), F (height), F (bottomOffset), F (topOffset), F (relativeTopStory), F (offset),
		F (thickness), F (thickness1), F (referenceLineLocation), F (profileType), F (slantAlpha), F (slantBeta),
		F (flipped), F (zoneRel), F (visibility), F (isAutoOnStoryVisibility), F (refMat), F (oppMat), F (sidMat),
		F (cutFillPen), F (cutFillBackgroundPen), F (contPen), F (contPen3D), F (contLtype), F (belowViewLineType),
		F (aboveViewLineType), F (aboveViewLinePen), F (displayOption), F (viewDepthLimitation),
		F (wallConnPriority), F (useCompositePriority), F (sequence), F (linkToSettings), F (inheritEndSurface),
		F (alignTexture), F (offsetFromOutside), F (polyCanChange), F (materialsChained), F (logHeight),
		F (hasWindow), F (hasDoor), F (poly),)

TABLE (Record, API_ColumnType,
		F (origoPos), F (coreAnchor), F (bottomOffset), F (height), F (topOffset), F (relativeTopStory),
		F (axisRotationAngle), F (isSlanted), F (slantAngle), F (slantDirectionAngle), F (isFlipped), F (wrapping),
		F (nSegments), F (cutFillPen), F (cutFillBackgroundPen), F (useCoverFill), F (useCoverFillFromSurface),
		F (coverFillOrientationComesFrom3D), F (coverFillType), F (coverFillForegroundPen),
		F (coverFillBackgroundPen), F (coverFillTransformationType), F (coverFillTransformation), F (visibility),
		F (isAutoOnStoryVisibility), F (linkToSettings),)

TABLE (Record, API_BeamType,
		F (begC), F (endC), F (level), F (offset), F (slantAngle), F (curveAngle), F (verticalCurveHeight),
		F (beamShape), F (isSlanted), F (isFlipped), F (profileAngle), F (anchorPoint), F (nSegments), F (nHoles),
		F (cutFillPen), F (cutFillBackgroundPen), F (useCoverFill), F (useCoverFillFromSurface),
		F (coverFillOrientationComesFrom3D), F (coverFillType), F (coverFillForegroundPen),
		F (coverFillBackgroundPen), F (coverFillTransformationType), F (coverFillTransformation), F (visibility),
		F (isAutoOnStoryVisibility), F (linkToSettings),)

TABLE (Record, API_WindowType,
		F (openingBase), F (owner), F (objLoc), F (lower), F (centerOffset), F (fixPoint),)

TABLE (Record, API_ObjectType,
		F (libInd), F (owner), F (ownerType), F (pos), F (level), F (angle), F (xRatio), F (yRatio), F (pen),
		F (ltypeInd), F (mat), F (sectFill), F (sectFillPen), F (sectBGPen), F (sectContPen), F (useObjPens),
		F (useObjLtypes), F (useObjMaterials), F (useObjSectAttrs), F (reflected), F (useXYFixSize), F (fixPoint),
		F (offset), F (fixedAngle), F (isAutoOnStoryVisibility), F (visibility), F (linkToSettings),
		F (lightColor), F (lightIsOn),)

TABLE (Record, API_SlabType,
		F (modelElemStructureType), F (buildingMaterial), F (composite), F (thickness), F (level),
		F (offsetFromTop), F (referencePlaneLocation), F (topMat), F (sideMat), F (botMat), F (cutFillPen),
		F (cutFillBackgroundPen), F (useFloorFill), F (floorFillPen), F (floorFillBGPen), F (floorFillInd),
		F (use3DHatching), F (hatchOrientation), F (visibility), F (poly),)

TABLE (Record, API_RoofType,
		F (roofClass), F (modelElemStructureType), F (buildingMaterial), F (composite), F (thickness), F (level),
		F (topMat), F (sideMat), F (botMat), F (materialsChained), F (eavesOverhang), F (angle), F (baseLineBeg),
		F (baseLineEnd), F (posSign), F (levelNum), F (levelData), F (visibility), F (poly), F (overHangType),)

TABLE (Record, API_MeshType,
		F (level), F (skirt), F (skirtLevel), F (ridges), F (showLines), F (contPen), F (levelPen), F (ltypeInd),
		F (buildingMaterial), F (topMat), F (sideMat), F (botMat), F (levelLines), F (poly), F (levelCoords),)

TABLE (Record, API_ZoneType,
		F (roomName), F (roomNoStr), F (catInd), F (pos), F (stampAngle), F (fixedStampAngle), F (manual),
		F (refPos), F (bottomOffset), F (roomHeight), F (topOffset), F (relativeTopStory), F (roomFlThick),
		F (useContourLine), F (contourPen), F (contourLineType), F (useCoverFill), F (fillInd),
		F (fillForegroundPen), F (fillBackgroundPen), F (area), F (poly), F (libInd),)

TABLE (Record, API_LineType,
		F (begC), F (endC), F (linePen), F (ltypeInd), F (roomSeparator),)

TABLE (Record, API_PolyLineType,
		F (linePen), F (ltypeInd), F (roomSeparator), F (poly), F (overridePenWeight), F (penWeight),)

TABLE (Record, API_ArcType,
		F (origC), F (r), F (angle), F (ratio), F (begAng), F (endAng), F (reflected), F (whole), F (linePen),
		F (ltypeInd), F (roomSeparator),)

TABLE (Record, API_SplineType,
		F (closed), F (autoSmooth), F (linePen), F (ltypeInd), F (roomSeparator),)

TABLE (Record, API_HatchType,
		F (contPen), F (fillPen), F (fillBGPen), F (ltypeInd), F (fillInd), F (buildingMaterial), F (fillKind), F (hatchFlags),
		F (showArea), F (roomSpecial), F (foregroundRGB), F (backgroundRGB), F (hatchOrientation), F (poly),)

TABLE (Record, API_LabelType,
		F (labelClass), F (parent), F (parentType), F (begC), F (midC), F (endC), F (hasLeaderLine), F (libInd),
		F (u), F (pen), F (ltypeInd), F (contourOffset), F (framed), F (anchorPoint), F (leaderShape),
		F (squareRootAngle), F (arrowData), F (hideWithBaseElem), F (textWay), F (font), F (faceBits),
		F (effectsBits), F (flipEnabled), F (nonBreaking), F (textSize), F (useBgFill), F (fillBgPen),
		F (createAtDefaultPosition),)

TABLE (Record, API_LevelDimensionType,
		F (loc), F (level), F (staticLevel), F (parentType), F (parentGuid), F (dimForm), F (needPlus), F (pen),
		F (textHeight), F (textPen), F (markerSize), F (angle), F (origin), F (note1),)

TABLE (Record, API_CurtainWallType,
		F (height), F (angle), F (flipped), F (nSegments), F (nFrames), F (nPanels), F (offset), F (storyRelLevel),
		F (segmentStoryRelLevel), F (nPanelClasses), F (nFrameClasses),)

TABLE (Record, API_CWSegmentType,
		F (guid), F (owner), F (segmentType), F (begC), F (endC), F (extrusion), F (gridOrigin), F (gridAngle),
		F (arcOrigin), F (isNegativeArc), SUBELEMENT_HEAD,)

TABLE (Record, API_CWFrameType,
		F (guid), F (owner), F (segmentID), F (objectType), F (gridID), F (begRel), F (endRel), F (begC), F (endC),
		F (orientation), F (d), F (w), F (a1), F (a2), F (b1), F (b2), F (className), F (libInd), SUBELEMENT_HEAD,)

TABLE (Record, API_CWPanelType,
		F (guid), F (owner), F (segmentID), F (edgesNum), F (hidden), F (className), F (libInd), SUBELEMENT_HEAD,)

TABLE (Record, API_CWJunctionType,
		F (guid), F (owner), F (segmentID), F (libInd), F (frame1), F (frame2), SUBELEMENT_HEAD,)

TABLE (Record, API_CWAccessoryType,
		F (guid), F (owner), F (segmentID), F (libInd), F (frame), SUBELEMENT_HEAD,)

TABLE (Record, API_ShellType,
		F (shellClass), F (modelElemStructureType), F (thickness), F (composite), F (buildingMaterial),
		F (profileAttr), F (basePlane), F (extrusion), F (revolutionAngle),)

TABLE (Record, API_MorphType,
		F (tranmat), F (buildingMaterial), F (material), F (castShadow), F (receiveShadow),
		F (isAutoOnStoryVisibility), F (showContour), F (showFill), F (linkToSettings), F (displayOption),
		F (viewDepthLimitation), F (cutFillPen), F (cutFillBackgroundPen), F (cutLineType), F (cutLinePen),
		F (uncutLineType), F (uncutLinePen), F (overheadLineType), F (overheadLinePen), F (useCoverFillType),
		F (outlineContourDisplay), F (coverFillType), F (coverFillPen), F (coverFillBGPen), F (use3DHatching),
		F (coverFillOrientation), F (useDistortedCoverFill), F (textureProjectionType),
		F (textureProjectionCoords), F (level), F (bodyType), F (edgeType),)

TABLE (Record, API_StairType,
		F (stepNum), F (riserHeight), F (treadDepth), F (flightWidth), F (totalHeight), F (zCoordinate),
		F (finishVisible), F (offset), F (treadNosingFinishVisible), F (treadSideFinishVisible),
		F (riserFrontFinishVisible), F (riserSideFinishVisible),)

TABLE (Record, API_RailingSegmentType,
		F (guid), F (height), SUBELEMENT_HEAD,)

TABLE (Record, API_RailingType,
		F (bottomOffset), F (height), F (nVertices), F (nSegments),)

TABLE (Record, API_HotspotType,
		F (pos), F (height), F (pen),)

TABLE (Record, API_CutPlaneType,
		F (cutPlName), F (cutPlIdStr), F (begC), F (endC), F (depth), F (useDepth), F (markerKind), F (databaseID),
		F (nMainCoord), F (nDepthCoord),)

TABLE (Record, API_SectElemType,
		F (parentGuid), F (parentType),)

TABLE (Record, API_SectionSegment,
		F (useOwnDepth), F (depth), F (cutPlName), F (cutPlIdStr), F (databaseID),)

TABLE (Record, API_ElemType,
		F (typeID), F (variationID), F (classID),)

TABLE (Record, API_NoteType,
		F (notePen), F (noteFont), F (noteSize), F (noteAngle), F (noteFrame),)

TABLE (Record, API_DimensionType,
		F (refC), F (direction), F (nDimElem), F (defNote), F (defWitnessVal), F (defWitnessForm), F (linPen),
		F (markerType), F (markerSize), F (textPos), F (textWay), F (textAlign), F (fixedPos), F (horizontalText),
		F (usedIn3D),)

TABLE (Record, API_Base,
		F (type), F (line), F (special), F (inIndex), F (guid), F (node_id), F (node_status), F (node_typ),)

TABLE (Record, API_DimElem,
		F (base), F (loc), F (loc3D), F (pos), F (dimVal), F (note), F (witnessVal), F (witnessForm),)

TABLE (Record, API_InteriorElevationType,
		F (cutPlName), F (cutPlIdStr), F (depth), F (nMainCoord),)

TABLE (Record, API_DetailType,
		F (pos), F (angle), F (detailName), F (detailIdStr), F (horizontalMarker), F (windOpened), F (linkType),
		F (linkGuid), F (databaseID), F (poly), F (markId),)

TABLE (Record, API_DrawingType,
		F (pos), F (angle), F (ratio), F (drawingScale), F (anchorPoint), F (modelOffset), F (isCutWithFrame), F (drawingGuid),
		F (nameType), F (name), F (hasBorderLine), F (borderPen), F (borderLineType), F (borderSize), F (poly),
		F (numberingType), F (customNumber), F (isInNumbering), F (isScaleIncludedInAutotextAndIndex), F (bounds),
		F (titleLibInd), F (titleGuid),)

TABLE (Record, API_HotlinkType,
		F (type), F (hotlinkNodeGuid), F (transformation), F (floorDifference), F (ignoreTopFloorLinks),
		F (relinkWallOpenings), F (adjustLevelDiffs), F (skipNested), F (suspendFixAngle),)

TABLE (Record, API_ColumnSegmentType,
		F (owner), F (assemblySegmentData), F (extrusionSurfaceMaterial), F (endsMaterial), F (materialsChained),
		SUBELEMENT_HEAD,)

TABLE (Record, API_BeamSegmentType,
		F (owner), F (assemblySegmentData), F (leftMaterial), F (topMaterial), F (rightMaterial),
		F (bottomMaterial), F (endsMaterial), F (extrusionMaterial), F (materialsChained), SUBELEMENT_HEAD,)

TABLE (Record, API_Beam_Hole,
		F (holeID), F (holeType), F (holeContureOn), F (centerx), F (centerz), F (width), F (height),)

TABLE (Record, API_StoryType,
		F (index), F (floorId), F (dispOnSections), F (level), F (uName),)

TABLE (Record, API_LayerType,
		F (conClassId),)

TABLE (Record, API_LinetypeType,
		F (type), F (period), F (height), F (nItems), F (defineScale),)

// fileLoc is handed out by reads, never stored.
TABLE (Record, API_Texture,
		F (texName), F (status), F (xSize), F (ySize), F (rotAng), F (fileLoc),)

TABLE (Record, API_FilltypeType,
		F (subType), F (isTranslucent), F (hXSpac), F (hYSpac), F (hAngle), F (bitPattern), F (linNumb), F (arcNumb),
		F (hotNumb), F (c1), F (c2), F (percent), F (texture),)

TABLE (Record, API_CompWallType,
		F (nComps), F (nLines), F (totalThick),)

TABLE (Record, API_MaterialType,
		F (surfaceRGB), F (transpPc), F (shine), F (fillInd), F (mtype), F (ambientPc), F (diffusePc), F (specularPc),
		F (transpAtt), F (emissionAtt), F (specularRGB), F (emissionRGB), F (texture),)

TABLE (Record, API_ZoneCatType,
		F (catCode), F (rgb), F (stampName), F (stampMainGuid), F (stampRevGuid),)

TABLE (Record, API_ProfileAttrType,
		F (wallType), F (beamType), F (coluType), F (handrailType), F (otherGDLObjectType), F (width), F (height),)

TABLE (Record, API_PenTableType,
		F (nPens), F (isActiveForModel), F (isActiveForLayout),)

// The three texts live beside the record (the pointers are the caller's).
TABLE (Record, API_BuildingMaterialType,
		F (cutFill), F (cutFillPen), F (cutFillBackgroundPen), F (cutMaterial), F (connPriority), F (density),
		F (showUncutLines), F (cutFillOrientation), F (thermalConductivity), F (heatCapacity), F (embodiedEnergy),
		F (embodiedCarbon), F (doNotParticipateInCollisionDetection), F (id), F (manufacturer), F (description),)

TABLE (Record, API_MEPSystemType,
		F (domain), F (contourPen), F (fillPen), F (fillBackgroundPen), F (centerLinePen), F (fillInd),
		F (centerLTypeInd), F (materialInd), F (insulationMatInd),)

TABLE (Record, API_LayerCombType,
		F (lNumb),)

TABLE (ValueRecord, API_DashItems,
		F (dash), F (gap),)

TABLE (ValueRecord, API_LineItems,
		F (itemType), F (itemCenterOffs), F (itemLength), F (itemBegPos), F (itemEndPos), F (itemRadius), F (itemBegAngle),
		F (itemEndAngle),)

TABLE (ValueRecord, API_FillLine,
		F (lFreq), F (lDir), F (lOffsetLine), F (lOffset), F (lPartNumb), F (lPartOffs),)

TABLE (ValueRecord, API_SFill_Line,
		F (begPoint), F (endPoint),)

TABLE (ValueRecord, API_SFill_Arc,
		F (begPoint), F (origo), F (angle),)

TABLE (ValueRecord, API_SFill_SolidFill,
		F (coordOffset), F (coordCount), F (endOffset), F (endCount), F (arcOffset), F (arcCount),)

TABLE (ValueRecord, API_PolyArc,
		F (begIndex), F (endIndex), F (arcAngle),)

const FieldTable& DashItemFields () { return TableFor<API_DashItems> (); }
// These functions give access to tables by a plain name, without the TableFor template, which is
// internal to the field tables. Each returns the one static table of its type, so two calls give
// the same address.
const FieldTable& LineItemFields () { return TableFor<API_LineItems> (); }
const FieldTable& FillLineFields () { return TableFor<API_FillLine> (); }
const FieldTable& SymbolFillLineFields () { return TableFor<API_SFill_Line> (); }
const FieldTable& SymbolFillArcFields () { return TableFor<API_SFill_Arc> (); }
const FieldTable& SolidFillFields () { return TableFor<API_SFill_SolidFill> (); }
const FieldTable& PolyArcFields () { return TableFor<API_PolyArc> (); }

// The header fields that ACAPI_Element_Change may set.
template <>
const FieldTable& TableFor<API_Elem_Head> ()
{
	using Rec = API_Elem_Head;
	// Built without the TABLE macro, so the alias Rec that F relies on is declared by hand above.
	// Any field added here also becomes visible to every user of ElemHeadFields; guid, type and
	// the stamps are left out and so have no entry.
	static const FieldTable table = MakeTable<Rec> ("API_Elem_Head", Record, { F (floorInd), F (layer), F (drwIndex) });
	return table;
}

// The short header table with three fields. SubelementHeadFields describes the same struct with
// fourteen, under the same name and with the same size, so the name or size of a table does not
// tell the two apart.
const FieldTable& ElemHeadFields () { return TableFor<API_Elem_Head> (); }

// A type can have only one TableFor specialization, and for API_Elem_Head that is the short table.
// The full list therefore lives in a function of its own, which SUBELEMENT_HEAD calls while the
// table around it is being built.
const FieldTable& SubelementHeadFields ()
{
	using Rec = API_Elem_Head;
	// The type field is a struct itself, so its entry points on to the table of API_ElemType with
	// typeID, variationID and classID. A walk over a subelement record thus goes down three
	// levels: the record, its head, and the type in the head.
	static const FieldTable table = MakeTable<Rec> ("API_Elem_Head", Record,
		{ F (type), F (guid), F (floorInd), F (layer), F (drwIndex), F (modiStamp), F (creaStamp), F (groupGuid), F (hotlinkGuid),
		  F (databaseGuid), F (userId), F (lockingUserId), F (hasMemo), F (lockedByGroup) });
	return table;
}
// A hole has no head field, unlike the column, beam, curtain wall and railing segments below, so a
// walk over this table meets no header.
const FieldTable& BeamHoleFields () { return TableFor<API_Beam_Hole> (); }
// The column and beam segment tables nest the same API_AssemblySegmentData table, so the fields
// the two kinds of segment share are listed once.
const FieldTable& ColumnSegmentFields () { return TableFor<API_ColumnSegmentType> (); }
const FieldTable& BeamSegmentFields () { return TableFor<API_BeamSegmentType> (); }
// Curtain wall segments, frames and panels can be reached by these functions and also by their
// type through FindRecordBinding. Both ways lead to the same table object, so they cannot drift
// apart.
const FieldTable& CWSegmentFields () { return TableFor<API_CWSegmentType> (); }
const FieldTable& CWFrameFields () { return TableFor<API_CWFrameType> (); }
const FieldTable& CWPanelFields () { return TableFor<API_CWPanelType> (); }
// Railing segments have no row in BindingRows, so FindRecordBinding does not lead to this table;
// it is reached by this function. The same holds for the section segments and dimension elements
// below.
const FieldTable& RailingSegmentFields () { return TableFor<API_RailingSegmentType> (); }
const FieldTable& SectionSegmentFields () { return TableFor<API_SectionSegment> (); }
// Nests the tables of API_Base and API_NoteType; the base in turn holds an API_ElemType, so a walk
// has to follow nested tables to more than one level.
const FieldTable& DimElemFields () { return TableFor<API_DimElem> (); }
const FieldTable& StoryFields () { return TableFor<API_StoryType> (); }

// Gives the table of the type-specific record of an attribute. It returns a reference for every
// input, so a caller needs no null check, but a type without a case yields an empty table and has
// to be recognised by its size of 0.
const FieldTable& AttributeRecordFields (API_AttrTypeID type)
{
	// Static, because a reference to it leaves the function. Its field list is empty, so a loop
	// over the fields runs zero times; the alignment is 1 and not 0, since 0 is no valid
	// alignment.
	static const FieldTable none { "none", 0, 1, {} };
	// A table is built when its case is first taken, so asking for a layer builds no other
	// attribute's table. A new attribute type needs both a TABLE above and a case here; without
	// the case it falls to the empty table with no error.
	switch (type) {
		case API_LayerID:				return TableFor<API_LayerType> ();
		// Covers the fixed record only. The items that nItems counts vary in number and are
		// described apart, by DashItemFields and LineItemFields.
		case API_LinetypeID:			return TableFor<API_LinetypeType> ();
		// Here too the table stops at the fixed record, with the texture nested in it. The lines,
		// arcs and solid fills of a fill have tables of their own, such as FillLineFields and
		// SymbolFillArcFields.
		case API_FilltypeID:			return TableFor<API_FilltypeType> ();
		case API_CompWallID:			return TableFor<API_CompWallType> ();
		case API_MaterialID:			return TableFor<API_MaterialType> ();
		case API_LayerCombID:			return TableFor<API_LayerCombType> ();
		case API_ZoneCatID:				return TableFor<API_ZoneCatType> ();
		case API_ProfileID:				return TableFor<API_ProfileAttrType> ();
		case API_PenTableID:			return TableFor<API_PenTableType> ();
		// The id, manufacturer and description entries describe pointers, not text: their size is
		// that of a pointer and they have no nested table. Copying these bytes would copy
		// addresses, so the texts need handling of their own.
		case API_BuildingMaterialID:	return TableFor<API_BuildingMaterialType> ();
		case API_MEPSystemID:			return TableFor<API_MEPSystemType> ();
		default:						return none;
	}
}

namespace {

// One line of the source list from which FindRecordBinding makes its lookup array. It holds only
// constants, so the list itself needs no work at program start.
struct BindingRow {
	API_ElemTypeID type;
	// Where the type's own record starts, in bytes from the start of API_Element. The offsets in
	// the field table count from the start of the record, so a field lies at the sum of the two: a
	// record at 64 with a field at 16 puts the field at byte 80.
	size_t         offset;
	// The same for an API_Element used as a mask. It is kept apart because some types are masked
	// through another type's member: a door's values are in door, but its mask is in window.
	size_t         maskOffset;
	// The function and not its result: storing a reference to the table would mean building all
	// tables while statics are initialised. The call is put off until FindRecordBinding is first
	// used.
	const FieldTable& (*table) ();
};

// R has to be the record type of both members, because the table's offsets count from the start of
// an R. The macro takes the address of TableFor<R> and does not call it.
#define BIND(type, member, maskMember, R) { type, offsetof (API_Element, member), offsetof (API_Element, maskMember), &TableFor<R> }

// The order of the rows has no meaning, as they are sorted into an array by type. Six rows use a
// different member for the mask: door and skylight use window, lamp uses object, circle uses arc,
// elevation uses cutPlane and worksheet uses detail. In each of them the two members share one
// record type and so one table. A type that gets no row here has no binding.
const BindingRow BindingRows[] = {
	BIND (API_WallID, wall, wall, API_WallType),
	BIND (API_ColumnID, column, column, API_ColumnType),
	BIND (API_BeamID, beam, beam, API_BeamType),
	BIND (API_WindowID, window, window, API_WindowType),
	BIND (API_DoorID, door, window, API_WindowType),
	BIND (API_ObjectID, object, object, API_ObjectType),
	BIND (API_LampID, lamp, object, API_ObjectType),
	BIND (API_SlabID, slab, slab, API_SlabType),
	BIND (API_RoofID, roof, roof, API_RoofType),
	BIND (API_MeshID, mesh, mesh, API_MeshType),
	BIND (API_TextID, text, text, API_TextType),
	BIND (API_LabelID, label, label, API_LabelType),
	BIND (API_ZoneID, zone, zone, API_ZoneType),
	BIND (API_HatchID, hatch, hatch, API_HatchType),
	BIND (API_LineID, line, line, API_LineType),
	BIND (API_PolyLineID, polyLine, polyLine, API_PolyLineType),
	BIND (API_ArcID, arc, arc, API_ArcType),
	BIND (API_CircleID, circle, arc, API_ArcType),
	BIND (API_SplineID, spline, spline, API_SplineType),
	BIND (API_HotspotID, hotspot, hotspot, API_HotspotType),
	BIND (API_CutPlaneID, cutPlane, cutPlane, API_CutPlaneType),
	BIND (API_ElevationID, elevation, cutPlane, API_CutPlaneType),
	BIND (API_SectElemID, sectElem, sectElem, API_SectElemType),
	BIND (API_InteriorElevationID, interiorElevation, interiorElevation, API_InteriorElevationType),
	BIND (API_DrawingID, drawing, drawing, API_DrawingType),
	BIND (API_DetailID, detail, detail, API_DetailType),
	BIND (API_WorksheetID, worksheet, detail, API_DetailType),
	BIND (API_HotlinkID, hotlink, hotlink, API_HotlinkType),
	BIND (API_SkylightID, skylight, window, API_WindowType),
	BIND (API_BeamSegmentID, beamSegment, beamSegment, API_BeamSegmentType),
	BIND (API_ColumnSegmentID, columnSegment, columnSegment, API_ColumnSegmentType),
	BIND (API_LevelDimensionID, levelDimension, levelDimension, API_LevelDimensionType),
	BIND (API_CurtainWallID, curtainWall, curtainWall, API_CurtainWallType),
	BIND (API_CurtainWallSegmentID, cwSegment, cwSegment, API_CWSegmentType),
	BIND (API_CurtainWallFrameID, cwFrame, cwFrame, API_CWFrameType),
	BIND (API_CurtainWallPanelID, cwPanel, cwPanel, API_CWPanelType),
	BIND (API_CurtainWallJunctionID, cwJunction, cwJunction, API_CWJunctionType),
	BIND (API_CurtainWallAccessoryID, cwAccessory, cwAccessory, API_CWAccessoryType),
	BIND (API_ShellID, shell, shell, API_ShellType),
	BIND (API_MorphID, morph, morph, API_MorphType),
	BIND (API_StairID, stair, stair, API_StairType),
	BIND (API_RailingID, railing, railing, API_RailingType),
	BIND (API_DimensionID, dimension, dimension, API_DimensionType),
};

#undef BIND

}

// Turns the row list into an array indexed by element type once, then answers each call with one
// check and one index. The pointer leads into static storage: it stays valid for the rest of the
// program, is shared by all callers and must not be freed. Null means that the type is out of
// range or has no row, so callers have to test for it.
const RecordBinding* FindRecordBinding (API_ElemTypeID type)
{
	// The lambda runs on the first call only, and the language makes other threads wait until it
	// is done. That first call builds the table of every row, nested tables included. The size is
	// API_LastElemType + 1 so that the last type is itself a valid index.
	static const std::array<RecordBinding, API_LastElemType + 1> bindings = [] {
		// The empty braces set every entry to zero. A type without a row keeps a null table, which
		// is the mark the check below looks for.
		std::array<RecordBinding, API_LastElemType + 1> result {};
		// The row's type is used as an index with no check, so rows may only name types from 0 to
		// API_LastElemType. If a type had two rows, the later one would win.
		for (const BindingRow& row : BindingRows)
			result[row.type] = { row.offset, row.maskOffset, &row.table () };
		return result;
	} ();
	// The range tests have to come first: they stop the evaluation before bindings[type] is read.
	// API_LastElemType + 1 fails at the second test, while a type within range but without a row
	// gets as far as the third and is turned away by its null table.
	if (type < 0 || type > API_LastElemType || bindings[type].table == nullptr)
		return nullptr;
	return &bindings[type];
}

}
