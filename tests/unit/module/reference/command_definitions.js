var gCommands = [{
            "name": "Application Commands",
            "commands": [{
                "name": "GetAddOnVersion",
                "version": "0.1.0",
                "description": "Retrieves the version of the Orvak Additional JSON Commands Add-On.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "version": {
            "type": "string",
            "description": "The add-on's version text, for example 1.8.0.",
            "minLength": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "version"
    ]
}
            },{
                "name": "GetArchicadLocation",
                "version": "0.1.0",
                "description": "Retrieves the location of the currently running Archicad executable.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "archicadLocation": {
                    "type": "string",
                    "description": "The path of the running Archicad application.",
                    "minLength": 1
                }
            },
            "additionalProperties": false,
            "required": [
                "archicadLocation"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetArchicadReleaseInfo",
                "version": "1.7.3",
                "description": "Retrieves the main version, release version and build number of the running Archicad, with the caption of its window.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "mainVersion": {
            "type": "integer",
            "description": "The main version, for example 29."
        },
        "releaseVersion": {
            "type": "integer",
            "description": "The release version within the main version."
        },
        "buildNumber": {
            "type": "integer",
            "description": "The build number."
        },
        "caption": {
            "type": "string",
            "description": "The caption of Archicad's main window; absent when Archicad does not give it."
        }
    },
    "additionalProperties": false,
    "required": [
        "mainVersion",
        "releaseVersion",
        "buildNumber"
    ]
}
            },{
                "name": "GetPrinterInfo",
                "version": "1.7.3",
                "description": "Retrieves Archicad's current print settings: the print area, grid, fixed text size and scale (the settings PrintView takes).",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "printArea": {
                    "type": "string",
                    "enum": [
                        "currentView",
                        "entireDrawing",
                        "marquee",
                        "unknown"
                    ],
                    "description": "What is printed."
                },
                "grid": {
                    "type": "boolean",
                    "description": "Whether the grid is printed."
                },
                "fixText": {
                    "type": "boolean",
                    "description": "Whether text keeps its size whatever the print scale."
                },
                "scale": {
                    "type": "integer",
                    "description": "The print scale in percent."
                }
            },
            "additionalProperties": false,
            "required": [
                "printArea",
                "grid",
                "fixText",
                "scale"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetPrinterAndPlotterInfo",
                "version": "1.8.0",
                "description": "Retrieves the printer selected in Archicad, with its name and orientation, and the selected plotter, with its name and model.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "printer": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "name": {
                            "type": "string",
                            "description": "The printer's name."
                        },
                        "portrait": {
                            "type": "boolean",
                            "description": "True for portrait, false for landscape."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "name",
                        "portrait"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ],
            "description": "The selected printer, or the error that kept it from being read."
        },
        "plotter": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "name": {
                            "type": "string",
                            "description": "The plotter's name."
                        },
                        "model": {
                            "type": "string",
                            "description": "The plotter's model."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "name",
                        "model"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ],
            "description": "The selected plotter, or the error that kept it from being read."
        }
    },
    "additionalProperties": false,
    "required": [
        "printer",
        "plotter"
    ]
}
            },{
                "name": "QuitArchicad",
                "version": "0.1.0",
                "description": "Performs a quit operation on the currently running Archicad instance.",
                "inputScheme": null,
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetPointFromUser",
                "version": "1.5.9",
                "description": "Asks the designer to click a point in the current window and returns it.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "prompt": {
            "type": "string",
            "description": "The prompt shown to the user while Archicad waits for the click; \"Click a point\" when absent. Cut to 255 bytes."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "position": {
                    "$ref": "#/Coordinate3D",
                    "description": "The clicked point."
                }
            },
            "additionalProperties": false,
            "required": [
                "position"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModelToScreen",
                "version": "1.8.0",
                "description": "Converts model coordinates to pixel positions local to the current Archicad view window (not global desktop coordinates), using the current window's size, drawing scale and zoom.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "coordinates": {
            "type": "array",
            "description": "The model coordinates to convert; a missing axis reads 0.",
            "items": {
                "$ref": "#/Coordinate3D"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "coordinates"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "screenPoints": {
            "type": "array",
            "description": "One item per input coordinate, in input order: its pixel position or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "h": {
                                "type": "integer",
                                "description": "Pixels from the left edge of the window."
                            },
                            "v": {
                                "type": "integer",
                                "description": "Pixels from the top edge of the window."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "h",
                            "v"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "screenPoints"
    ]
}
            },{
                "name": "ScreenToModel",
                "version": "1.8.0",
                "description": "Converts pixel positions local to the current Archicad view window to 2D model coordinates of the current database, using the current window's size, drawing scale and zoom.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "screenPoints": {
            "type": "array",
            "description": "The pixel positions to convert.",
            "items": {
                "type": "object",
                "properties": {
                    "h": {
                        "type": "integer",
                        "minimum": -32768,
                        "maximum": 32767,
                        "description": "Pixels from the left edge of the window."
                    },
                    "v": {
                        "type": "integer",
                        "minimum": -32768,
                        "maximum": 32767,
                        "description": "Pixels from the top edge of the window."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "h",
                    "v"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "screenPoints"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "coordinates": {
            "type": "array",
            "description": "One item per input point, in input order: its 2D model coordinate or an error.",
            "items": {
                "oneOf": [
                    {
                        "$ref": "#/Coordinate2D"
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "coordinates"
    ]
}
            },{
                "name": "GetElementFromUser",
                "version": "1.7.3",
                "description": "Asks the designer to click an element in the current window and returns its id, its type and the clicked point.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "prompt": {
            "type": "string",
            "description": "The prompt shown to the user while Archicad waits for the click; \"Click an element\" when absent. Cut to 255 bytes."
        },
        "elementTypes": {
            "type": "array",
            "description": "Only elements of these types are accepted; a click on another element or on empty space asks again. Any element when absent or empty.",
            "items": {
                "$ref": "#/ElementType"
            }
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elementId": {
                    "$ref": "#/ElementId",
                    "description": "The clicked element."
                },
                "elementType": {
                    "type": "string",
                    "description": "The type of the clicked element."
                },
                "position": {
                    "$ref": "#/Coordinate3D",
                    "description": "The clicked point."
                },
                "elementPosition": {
                    "$ref": "#/Coordinate3D",
                    "description": "The point of the element the click found."
                },
                "cancelled": {
                    "type": "boolean",
                    "description": "True when the user pressed Escape."
                }
            },
            "additionalProperties": false
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetLineFromUser",
                "version": "1.8.0",
                "description": "Waits for the user to input a line in the active Archicad window and returns start and end coordinates.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "startPrompt": {
            "type": "string",
            "description": "The prompt for the first click; \"Click the start point of the line\" when absent. Cut to 255 bytes."
        },
        "endPrompt": {
            "type": "string",
            "description": "The prompt for the second click; \"Click the end point of the line\" when absent. Cut to 255 bytes."
        },
        "showRubberLineFeedback": {
            "type": "boolean",
            "description": "Whether a square follows the cursor while the end point is chosen; true when absent."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "cancelled": {
                    "type": "boolean",
                    "description": "True when the user pressed Escape."
                },
                "startPoint": {
                    "$ref": "#/Coordinate3D",
                    "description": "The first click."
                },
                "endPoint": {
                    "$ref": "#/Coordinate3D",
                    "description": "The second click."
                }
            },
            "additionalProperties": false
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetPolygonFromUser",
                "version": "1.8.0",
                "description": "Waits for the user to input a polygon in the active Archicad window and returns its points and arcs.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "startPrompt": {
            "type": "string",
            "description": "The prompt for the first node; \"Click the start point of the polygon\" when absent. Cut to 255 bytes."
        },
        "prompt": {
            "type": "string",
            "description": "The prompt for the further nodes; \"Click polygon nodes and finish the input\" when absent. Cut to 255 bytes."
        },
        "method": {
            "type": "string",
            "enum": [
                "General",
                "Rect",
                "RotRect",
                "Polyline"
            ],
            "description": "How the polygon is drawn; General when absent."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "cancelled": {
                    "type": "boolean",
                    "description": "True when the user pressed Escape."
                },
                "points": {
                    "type": "array",
                    "description": "The nodes in input order; a closing node that repeats the first is kept.",
                    "items": {
                        "$ref": "#/Coordinate2D"
                    }
                },
                "arcs": {
                    "type": "array",
                    "description": "The arc edges, by 0-based node indices; absent when there are none.",
                    "items": {
                        "$ref": "#/PolyArc"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "cancelled"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCurrentWindowType",
                "version": "1.0.7",
                "description": "Returns the type of the current (active) window and, when it has one, the databaseId of the database it shows, which ChangeWindow takes to bring the window back after a script switched to another one.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "currentWindowType": {
                    "$ref": "#/WindowType",
                    "description": "The type of the current window."
                },
                "databaseId": {
                    "$ref": "#/DatabaseId",
                    "description": "The database the window shows; absent for a window without a database of its own (the Session Report, a rendering, an add-on window)."
                }
            },
            "additionalProperties": false,
            "required": [
                "currentWindowType"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCurrentWindowDrawingScale",
                "version": "1.7.3",
                "description": "Returns the drawing scale of the current (active) window, the scale shown in the bottom bar, as its denominator: 100.0 for 1:100, 20.0 for 1:20.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "scale": {
                    "type": "number",
                    "description": "The denominator of the drawing scale: 100.0 for 1:100."
                }
            },
            "additionalProperties": false,
            "required": [
                "scale"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetCurrentWindowDrawingScale",
                "version": "1.7.3",
                "description": "Changes the drawing scale of the current (active) window, the scale shown in the bottom bar, to the given denominator: 100 for 1:100.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "scale": {
            "type": "number",
            "description": "The denominator of the new scale, from 1 (1:1) to 30000 (1:30000): 100 for 1:100."
        },
        "rebuild": {
            "type": "boolean",
            "description": "Zoom so that the window shows the same extent at the new scale. False when omitted.",
            "default": false
        }
    },
    "additionalProperties": false,
    "required": [
        "scale"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "ChangeWindow",
                "version": "1.3.1",
                "description": "Changes the current (active) window to the given window.",
                "inputScheme": {
    "$ref": "#/NavigatorItemIdOrDatabaseIdAndWindowType"
},
                "outputScheme": {
    "oneOf": [
        {
            "$ref": "#/ExecutionResult"
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetContainingDatabases",
                "version": "1.7.3",
                "description": "Returns the database (window type, database id and name) that contains each of the given elements, from any database, not only the current one.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose databases to return."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "databases": {
            "type": "array",
            "description": "One item per given element, in the same order.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "databaseId": {
                                "$ref": "#/DatabaseId",
                                "description": "The database that contains the element."
                            },
                            "windowType": {
                                "$ref": "#/WindowType",
                                "description": "The type of the database's window."
                            },
                            "name": {
                                "type": "string",
                                "description": "The database's name; empty for a database without one, such as the floor plan."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "databaseId",
                            "windowType",
                            "name"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "databases"
    ]
}
            },{
                "name": "CloseWindows",
                "version": "1.8.0",
                "description": "Closes the windows of the given databases (for example layouts, sections or details opened earlier with ChangeWindow), with one execution result per window; a window Archicad cannot close gets a failed result.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "windows": {
            "type": "array",
            "description": "The windows to close.",
            "items": {
                "type": "object",
                "properties": {
                    "databaseId": {
                        "$ref": "#/DatabaseId",
                        "description": "The database whose window to close."
                    },
                    "windowType": {
                        "$ref": "#/WindowType",
                        "description": "When given, the database's window type must be this one."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "databaseId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "windows"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per given window, in the same order."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "RebuildCurrentDatabase",
                "version": "1.8.0",
                "description": "Rebuilds the current database, the one the API works on (see ChangeWindow).",
                "inputScheme": null,
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "DeleteGhostRecords",
                "version": "1.8.0",
                "description": "Deletes the trace (ghost) record of each given parent database, which removes the trace reference shown in that database's window.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases whose trace reference to delete."
        }
    },
    "additionalProperties": false,
    "required": [
        "databases"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per given database, in the same order."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetUserGSID",
                "version": "1.5.6",
                "description": "Get the current registered User-GSID and OrganizationsID.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "userId": {
                    "type": "string",
                    "description": "The Graphisoft ID of the signed-in user."
                },
                "organizationIds": {
                    "type": "array",
                    "description": "The ids of the user's organizations.",
                    "items": {
                        "type": "string"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "userId"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ShowAlert",
                "version": "1.5.6",
                "description": "Display a dialog with up to three buttons.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "alertType": {
            "type": "string",
            "description": "The kind of alert: its icon.",
            "enum": [
                "information",
                "warning",
                "error"
            ]
        },
        "title": {
            "type": "string",
            "description": "The title of the alert."
        },
        "message": {
            "type": "string",
            "description": "The main message."
        },
        "subMessage": {
            "type": "string",
            "description": "The smaller text under the message."
        },
        "button1": {
            "type": "string",
            "description": "The text of the first button, the default one."
        },
        "button2": {
            "type": "string",
            "description": "The text of the second button; none shown when absent."
        },
        "button3": {
            "type": "string",
            "description": "The text of the third button; none shown when absent."
        }
    },
    "additionalProperties": false,
    "required": [
        "alertType",
        "title",
        "message",
        "button1"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "clickedButton": {
            "type": "integer",
            "description": "The button the user clicked: 1, 2 or 3."
        }
    },
    "additionalProperties": false,
    "required": [
        "clickedButton"
    ]
}
            },{
                "name": "GetSpecialFolders",
                "version": "1.5.6",
                "description": "Retrieves the filesystem paths of the special folders of the running Archicad (preferences, cache, data, temporary, application, defaults, templates, help, embedded project library, etc.).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "folderTypes": {
            "type": "array",
            "description": "The special folders to look up, in the order of the answer.",
            "items": {
                "$ref": "#/SpecialFolderType"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "folderTypes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "folderPaths": {
            "$ref": "#/SpecialFolderPathsOrErrors",
            "description": "One path or error per requested folder, in input order."
        }
    },
    "additionalProperties": false,
    "required": [
        "folderPaths"
    ]
}
            },{
                "name": "GetEditModeState",
                "version": "1.8.0",
                "description": "Tells whether Archicad is in a hierarchical editing mode (curtain wall, stair, beam or column editing), and which element is being edited.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "inEditMode": {
                    "type": "boolean",
                    "description": "Whether any hierarchical editing mode is open."
                },
                "curtainWall": {
                    "$ref": "#/EditModeStateItem"
                },
                "stair": {
                    "$ref": "#/EditModeStateItem"
                },
                "beam": {
                    "$ref": "#/EditModeStateItem"
                },
                "column": {
                    "$ref": "#/EditModeStateItem"
                }
            },
            "additionalProperties": false,
            "required": [
                "curtainWall",
                "stair",
                "beam",
                "column"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetArchicadVisibility",
                "version": "1.8.0",
                "description": "Returns whether the Archicad application is shown or hidden.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "isVisible": {
                    "type": "boolean",
                    "description": "Whether Archicad is shown."
                }
            },
            "additionalProperties": false,
            "required": [
                "isVisible"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetArchicadVisibility",
                "version": "1.8.0",
                "description": "Hides or shows the Archicad application, e.g. to keep it out of the way while a batch runs.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "isVisible": {
            "type": "boolean",
            "description": "True shows Archicad, false hides it."
        }
    },
    "additionalProperties": false,
    "required": [
        "isVisible"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RunActionCenterChecks",
                "version": "1.8.0",
                "description": "Runs the given checks of the Action Center (by default the hotlink check).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "checks": {
            "type": "array",
            "description": "The checks to run, in order; the hotlink check alone when absent.",
            "items": {
                "type": "string",
                "enum": [
                    "Hotlinks",
                    "All",
                    "Libraries",
                    "Drawings"
                ]
            },
            "minItems": 1
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per check, in the order asked."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "RedrawCurrentDatabase",
                "version": "1.8.0",
                "description": "Redraws the current database, even when its window is in the background.",
                "inputScheme": null,
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetProductVersionInfo",
                "version": "1.7.3",
                "description": "Retrieves the version information of the running Archicad: build number, language code, product family and version text, plus the product name, product type, main/update/hotfix versions, the available domains (Architecture, MEP) and the CEIP project identifier of the open project from Archicad 29.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "productFamilyId": {
            "type": "string",
            "description": "The product family."
        },
        "languageCode": {
            "type": "string",
            "description": "The language version, for example INT."
        },
        "buildNumber": {
            "type": "integer",
            "description": "The build number."
        },
        "productName": {
            "type": "string",
            "description": "The product's name."
        },
        "productType": {
            "type": "string",
            "description": "The product type of the license."
        },
        "versionString": {
            "type": "string",
            "description": "The version as Archicad shows it."
        },
        "mainVersion": {
            "type": "string",
            "description": "The main version."
        },
        "updateVersion": {
            "type": "string",
            "description": "The update version."
        },
        "hotfixVersion": {
            "type": "string",
            "description": "The hotfix version."
        },
        "versionNumbers": {
            "type": "array",
            "description": "The main, update and hotfix versions as numbers (older Archicad versions).",
            "items": {
                "type": "integer"
            },
            "minItems": 3,
            "maxItems": 3
        },
        "availableDomains": {
            "type": "array",
            "description": "The licensed domains.",
            "items": {
                "type": "string",
                "enum": [
                    "Architecture",
                    "MEP"
                ]
            }
        },
        "ceipProjectId": {
            "type": "string",
            "description": "The CEIP identifier of the open project; absent for an untitled project."
        }
    },
    "additionalProperties": false,
    "required": [
        "productFamilyId",
        "languageCode",
        "buildNumber",
        "versionString"
    ]
}
            },{
                "name": "Get3DCutawayStatus",
                "version": "1.7.3",
                "description": "Returns whether 3D Cutaway is on and whether the cutting planes are shown in the 3D window.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "cutawayEnabled": {
                    "type": "boolean",
                    "description": "Whether 3D Cutaway is on."
                },
                "cuttingPlanesVisible": {
                    "type": "boolean",
                    "description": "Whether the cutting planes are shown."
                }
            },
            "additionalProperties": false,
            "required": [
                "cutawayEnabled",
                "cuttingPlanesVisible"
            ]
        },
        {
            "type": "object",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "The code of the error."
                        },
                        "message": {
                            "type": "string",
                            "description": "The error message."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "Set3DCutawayStatus",
                "version": "1.7.3",
                "description": "Turns 3D Cutaway on or off and shows or hides the cutting planes in the 3D window.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "cutawayEnabled": {
            "type": "boolean",
            "description": "Turns 3D Cutaway on (true) or off (false); unchanged when absent."
        },
        "cuttingPlanesVisible": {
            "type": "boolean",
            "description": "Shows (true) or hides (false) the cutting planes; unchanged when absent."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SetDialogAutoClose",
                "version": "1.7.3",
                "description": "Turns the dialog auto close on or off.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "enabled": {
            "type": "boolean",
            "description": "True: Archicad closes the dialogs it would show with their default button; false: it shows them."
        }
    },
    "additionalProperties": false,
    "required": [
        "enabled"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetDialogAutoClose",
                "version": "1.8.0",
                "description": "Tells whether the dialog auto close is on, the same state SetDialogAutoClose writes, so a script can restore it afterwards.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "enabled": {
            "type": "boolean",
            "description": "Whether the dialog auto close is on."
        }
    },
    "additionalProperties": false,
    "required": [
        "enabled"
    ]
}
            }]
        },{
            "name": "Project Commands",
            "commands": [{
                "name": "GetProjectInfo",
                "version": "0.1.0",
                "description": "Retrieves information about the currently loaded project.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "isUntitled": {
                    "type": "boolean",
                    "description": "True, if the project is not saved yet."
                },
                "isTeamwork": {
                    "type": "boolean",
                    "description": "True, if the project is a Teamwork (BIMcloud) project."
                },
                "projectLocation": {
                    "type": "string",
                    "description": "The location of the project in the filesystem or a BIMcloud project reference.",
                    "minLength": 1
                },
                "projectPath": {
                    "type": "string",
                    "description": "The path of the project. A filesystem path or a BIMcloud server relative path.",
                    "minLength": 1
                },
                "projectName": {
                    "type": "string",
                    "description": "The name of the project.",
                    "minLength": 1
                }
            },
            "additionalProperties": false,
            "required": [
                "isUntitled",
                "isTeamwork"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetProjectInfoFields",
                "version": "0.1.2",
                "description": "Retrieves the names and values of all project info fields.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "fields": {
                    "$ref": "#/ProjectInfoFields"
                }
            },
            "additionalProperties": false,
            "required": [
                "fields"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetProjectInfoField",
                "version": "0.1.2",
                "description": "Sets the value of a project info field.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoId": {
            "type": "string",
            "description": "The id of the project info field.",
            "minLength": 1
        },
        "projectInfoValue": {
            "type": "string",
            "description": "The new value of the project info field. An empty string clears the field."
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoId",
        "projectInfoValue"
    ]
},
                "outputScheme": null
            },{
                "name": "CreateProjectInfoFields",
                "version": "1.5.2",
                "description": "Creates one or more custom project info fields.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoFields": {
            "type": "array",
            "description": "Array of custom project info fields to create.",
            "items": {
                "$ref": "#/ProjectInfoFieldData"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoFields"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "fields": {
                    "$ref": "#/ProjectInfoFields"
                }
            },
            "additionalProperties": false,
            "required": [
                "fields"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteProjectInfoFields",
                "version": "1.5.4",
                "description": "Deletes one or more custom project info fields.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoIds": {
            "type": "array",
            "description": "List of project info field ids to delete. Only custom fields (ids starting with 'autotext-') can be deleted.",
            "items": {
                "type": "string"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetProjectInfoGroups",
                "version": "1.8.0",
                "description": "Retrieves the Project Info groups in their order, each with its fields: id, name, value and, when exactly one project info autotext has the name of the field, the autotext key that SetProjectInfoField takes.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "projectInfoGroups": {
                    "$ref": "#/ProjectInfoGroups"
                }
            },
            "additionalProperties": false,
            "required": [
                "projectInfoGroups"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateProjectInfoGroups",
                "version": "1.8.0",
                "description": "Creates Project Info groups with the given names, at the end of the group list.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoGroups": {
            "type": "array",
            "description": "The Project Info groups to create, in order. Each is added to the end of the group list.",
            "minItems": 1,
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the new group. It must not be used by another group.",
                        "minLength": 1
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "projectInfoGroupIdsOrErrors": {
                    "$ref": "#/ProjectInfoGroupIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "projectInfoGroupIdsOrErrors"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "RenameProjectInfoGroups",
                "version": "1.8.0",
                "description": "Renames Project Info groups.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoGroups": {
            "type": "array",
            "description": "The Project Info groups to rename, each with its new name.",
            "minItems": 1,
            "items": {
                "type": "object",
                "properties": {
                    "projectInfoGroupId": {
                        "$ref": "#/ProjectInfoGroupId"
                    },
                    "name": {
                        "type": "string",
                        "description": "The new name of the group. It must not be used by another group.",
                        "minLength": 1
                    }
                },
                "additionalProperties": false,
                "required": [
                    "projectInfoGroupId",
                    "name"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteProjectInfoGroups",
                "version": "1.8.0",
                "description": "Deletes Project Info groups.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoGroups": {
            "type": "array",
            "description": "The Project Info groups to delete. A group that contains fixed (built-in) fields cannot be deleted.",
            "minItems": 1,
            "items": {
                "$ref": "#/ProjectInfoGroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "MoveProjectInfoGroups",
                "version": "1.8.0",
                "description": "Moves Project Info groups before another group, or to the end of the group list when no other group is given.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectInfoGroups": {
            "type": "array",
            "description": "The Project Info groups to move, in the order the moves are made.",
            "minItems": 1,
            "items": {
                "type": "object",
                "properties": {
                    "projectInfoGroupId": {
                        "$ref": "#/ProjectInfoGroupId"
                    },
                    "beforeProjectInfoGroupId": {
                        "$ref": "#/ProjectInfoGroupId",
                        "description": "The group to move the group before. When omitted, the group is moved to the end of the group list."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "projectInfoGroupId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "projectInfoGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetStories",
                "version": "1.1.5",
                "description": "Retrieves information about the story structure of the currently loaded project: index, floor id, name, level, height and, from Archicad 28, the IFC GlobalId of each story.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "firstStory": {
                    "type": "integer",
                    "description": "First story index."
                },
                "lastStory": {
                    "type": "integer",
                    "description": "Last story index."
                },
                "actStory": {
                    "type": "integer",
                    "description": "Actual (currently visible in 2D) story index."
                },
                "skipNullFloor": {
                    "type": "boolean",
                    "description": "Floor indices above ground-floor level may start with 1 instead of 0."
                },
                "stories": {
                    "$ref": "#/StoriesParameters"
                }
            },
            "additionalProperties": false,
            "required": [
                "firstStory",
                "lastStory",
                "actStory",
                "skipNullFloor",
                "stories"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetStories",
                "version": "1.1.5",
                "description": "Sets the story sructure of the currently loaded project.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "stories": {
            "$ref": "#/StoriesSettings"
        }
    },
    "additionalProperties": false,
    "required": [
        "stories"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetAutoTextKeys",
                "version": "1.5.9",
                "description": "Retrieves the available autotext keys (name and embeddable key): the Project Info, layout, drawing, date and other autotexts Archicad lists, and the property based ones, optionally for a specific element.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementId": {
            "$ref": "#/ElementId",
            "description": "Optional. The element to retrieve context dependent autotext keys for (its own properties, plus the ones common to all element types, e.g. 'Element ID', 'Area'). When omitted, only the property based autotext keys common to all element types are returned. The other autotexts (Project Info, layout, drawing, date, ...) are returned either way."
        }
    },
    "additionalProperties": false,
    "required": []
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "autoTextKeys": {
                    "type": "array",
                    "items": {
                        "type": "object",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The autotext's name, as shown in the Insert Autotext dialog of Archicad."
                            },
                            "key": {
                                "type": "string",
                                "description": "The autotext's key. To embed it in the content of a Text or Label element, surround it with '<' and '>', e.g. '<PROJECTNAME>' or '<PROPERTY-69A58F6F-DD3B-478D-B5EF-09A16BD0C548>'."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "name",
                            "key"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "autoTextKeys"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetAutoTextName",
                "version": "1.5.9",
                "description": "Retrieves the display names of one or more autotext keys (as returned inside a '<...>' embedded key), with a direct guid lookup for property-based keys instead of enumerating every property definition.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "keys": {
            "type": "array",
            "description": "Autotext keys as returned by GetAutoTextKeys or GetProjectInfoFields (without the surrounding '<' and '>'), e.g. 'PROPERTY-69A58F6F-DD3B-478D-B5EF-09A16BD0C548' or 'PROJECTNAME'.",
            "items": {
                "$ref": "#/AutoTextKeyValue"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "keys"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "autoTextNames": {
                    "$ref": "#/AutoTextNamesOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "autoTextNames"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetNoteAutotexts",
                "version": "1.8.0",
                "description": "Retrieves the autotexts available in the notes of an element type (e.g. a Dimension), each with the element types it is available for.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "noteOwnerType": {
            "$ref": "#/ElementType",
            "description": "The type of the element that owns the note, e.g. 'Dimension', 'RadialDimension', 'LevelDimension' or 'AngleDimension'."
        }
    },
    "additionalProperties": false,
    "required": [
        "noteOwnerType"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "noteAutotexts": {
                    "type": "array",
                    "description": "The autotexts available in the notes of the given owner type, in ascending order of autotextId.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "autotextId": {
                                "type": "integer",
                                "description": "The numeric value of the autotext's API_NoteAutotextID in the Archicad API."
                            },
                            "elementTypes": {
                                "type": "array",
                                "description": "The element types the autotext is available for.",
                                "items": {
                                    "$ref": "#/ElementType"
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "autotextId",
                            "elementTypes"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "noteAutotexts"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetNoteAutoTextKeywords",
                "version": "1.7.3",
                "description": "Retrieves the keywords of note autotexts (the autotexts of dimension, label and other element notes) by their numeric API_NoteAutotextID values.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "autoTextIds": {
            "type": "array",
            "description": "Numeric values of the API_NoteAutotextID enumeration of the Archicad API (the autotexts of dimension, label and other element notes).",
            "items": {
                "type": "integer",
                "minimum": 0
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "autoTextIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "keywords": {
                    "type": "array",
                    "description": "One result per input id, in the same order.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "keyword": {
                                        "type": "string",
                                        "description": "The keyword of the note autotext."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "keyword"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "keywords"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetHotlinks",
                "version": "0.1.0",
                "description": "Gets the file system locations (path) of the hotlink modules and the instance elements placed from each node.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "hotlinks": {
            "$ref": "#/Hotlinks"
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinks"
    ]
}
            },{
                "name": "CreateHotlinkNodes",
                "version": "1.5.9",
                "description": "Creates hotlink module nodes from source files.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkNodes": {
            "type": "array",
            "description": "The module nodes to create. A node already pointing at the same source file (compared case-insensitively) is returned unchanged, with existing: true, ignoring the name and story settings asked for. On Archicad 25 a node that has not been placed yet cannot be found, so a repeated request there creates a second node.",
            "items": {
                "type": "object",
                "properties": {
                    "sourceLocation": {
                        "type": "string",
                        "description": "The absolute path of the module source file (.mod or .pln)."
                    },
                    "name": {
                        "type": "string",
                        "description": "The display name of a new node; defaults to the file name."
                    },
                    "storyRangeType": {
                        "type": "string",
                        "enum": [
                            "AllStories",
                            "SingleStory"
                        ],
                        "description": "Which stories of the source a new node places; all stories by default."
                    },
                    "refFloorIndex": {
                        "type": "integer",
                        "description": "The index of the reference story in the source file; default 0."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "sourceLocation"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkNodes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "hotlinkNodes": {
                    "type": "array",
                    "description": "One found or created node, or an error, per processed request, in order.",
                    "items": {
                        "$ref": "#/HotlinkNodeCreatedOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "hotlinkNodes"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateHotlinkInstances",
                "version": "1.5.9",
                "description": "Places instances of hotlink module nodes at an origin, rotation and mirroring.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkInstances": {
            "type": "array",
            "description": "The hotlink instances to place.",
            "items": {
                "$ref": "#/HotlinkInstanceCreation"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkInstances"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ChangeHotlinkInstances",
                "version": "1.5.9",
                "description": "Moves, rotates or mirrors placed hotlink instances by changing their transformation.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkInstances": {
            "type": "array",
            "description": "The placed hotlink instances to change. Every field but elementId is optional; a field that is omitted keeps its current value.",
            "items": {
                "$ref": "#/HotlinkInstanceChange"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkInstances"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UpdateHotlinks",
                "version": "1.7.1",
                "description": "Re-reads the source files of hotlink module nodes and refreshes their cached content in the project, as the Hotlink Manager's Update button does.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkNodes": {
            "type": "array",
            "description": "The nodes to update, as GetHotlinks or CreateHotlinkNodes give their ids. Each node's cached content is re-read from its source file.",
            "items": {
                "type": "object",
                "properties": {
                    "hotlinkNodeId": {
                        "$ref": "#/HotlinkNodeId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "hotlinkNodeId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkNodes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "ChangeHotlinkNodes",
                "version": "1.7.1",
                "description": "Repoints hotlink module nodes at other source files, as the Hotlink Manager's Relink button does.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkNodes": {
            "type": "array",
            "description": "The nodes to repoint at another source file. The placed instances stay where they are and the content is not re-read: follow it with UpdateHotlinks on the same nodes.",
            "items": {
                "type": "object",
                "properties": {
                    "hotlinkNodeId": {
                        "$ref": "#/HotlinkNodeId"
                    },
                    "sourceLocation": {
                        "type": "string",
                        "description": "The absolute path of the new module source file (.mod or .pln)."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "hotlinkNodeId",
                    "sourceLocation"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkNodes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "BreakHotlinkNodes",
                "version": "1.8.0",
                "description": "Breaks hotlink nodes, as the Hotlink Manager's Break Hotlink does: the elements of each node's placed instances stay in the project as ordinary elements, no longer tied to the source file.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkNodes": {
            "type": "array",
            "description": "The nodes to break, as GetHotlinks or CreateHotlinkNodes give their ids. The elements of their placed instances stay in the project as ordinary elements. In Teamwork the Hotlink and XRef management has to be reserved first (ReserveHotlinkCacheManagement).",
            "items": {
                "type": "object",
                "properties": {
                    "hotlinkNodeId": {
                        "$ref": "#/HotlinkNodeId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "hotlinkNodeId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkNodes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteHotlinkNodes",
                "version": "1.8.0",
                "description": "Deletes hotlink nodes together with their placed instances, as the Hotlink Manager's Delete does.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkNodes": {
            "type": "array",
            "description": "The nodes to delete, as GetHotlinks or CreateHotlinkNodes give their ids, together with their placed instances and the instances' elements (BreakHotlinkNodes keeps the elements). In Teamwork the Hotlink and XRef management has to be reserved first (ReserveHotlinkCacheManagement).",
            "items": {
                "type": "object",
                "properties": {
                    "hotlinkNodeId": {
                        "$ref": "#/HotlinkNodeId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "hotlinkNodeId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkNodes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetHotlinkOwnersOfElements",
                "version": "1.8.0",
                "description": "Tells for each element whether it comes from a hotlinked module, and returns the hotlink element that contains it and the hotlink instance it belongs to.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "hotlinkOwners": {
            "type": "array",
            "description": "The hotlink each element comes from, aligned with the input.",
            "items": {
                "$ref": "#/HotlinkOwnersOfElementOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkOwners"
    ]
}
            },{
                "name": "GetHotlinkProxyElementTable",
                "version": "1.7.3",
                "description": "Maps the proxy elements of placed hotlink instances to the elements of the source file they were made from, so an element seen in a hotlinked module can be traced back to its source element.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinkInstances": {
            "type": "array",
            "description": "Placed hotlink instances (elements of type Hotlink, not node ids).",
            "items": {
                "$ref": "#/ElementIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkInstances"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "proxyElementTables": {
            "type": "array",
            "description": "One proxy element table or error per instance, in the order of the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "proxyElements": {
                                "type": "array",
                                "description": "The proxy elements of the instance, in no particular order.",
                                "items": {
                                    "type": "object",
                                    "description": "A proxy element of the project and the element of the source file it was made from.",
                                    "properties": {
                                        "proxyElementId": {
                                            "$ref": "#/ElementId"
                                        },
                                        "sourceElementId": {
                                            "$ref": "#/ElementId"
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "proxyElementId",
                                        "sourceElementId"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "proxyElements"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "proxyElementTables"
    ]
}
            },{
                "name": "GetHotlinkSourceStatus",
                "version": "1.8.0",
                "description": "Tells for each hotlink source file whether it is available, missing, not accessible, incompatible or offline.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotlinks": {
            "type": "array",
            "description": "The hotlink source files to check.",
            "items": {
                "type": "object",
                "properties": {
                    "location": {
                        "type": "string",
                        "description": "The absolute path of the hotlink's source file."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "location"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinks"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "hotlinkSourceStatuses": {
            "type": "array",
            "description": "One status or error per source file, in the order of the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "status": {
                                "type": "string",
                                "enum": [
                                    "AuthCanceld",
                                    "SourceMissing",
                                    "SourceAvailable",
                                    "SourceNotAccessible",
                                    "SourceIncompatible",
                                    "SourceOffline"
                                ],
                                "description": "The status of the source file."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "status"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotlinkSourceStatuses"
    ]
}
            },{
                "name": "OpenProject",
                "version": "1.0.7",
                "description": "Opens the given project.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectFilePath": {
            "type": "string",
            "description": "The target project file to open."
        }
    },
    "additionalProperties": false,
    "required": [
        "projectFilePath"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "NewProject",
                "version": "1.7.3",
                "description": "Starts a new, untitled project from the template set in Archicad's New Project settings, as File > New does; with newAndReset also the working environment is reset, as New and Reset All does.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "newAndReset": {
            "type": "boolean",
            "description": "Optional. Also reset the working environment to the template's, as File > New > New and Reset All does, instead of keeping the current one as File > New does. Defaults to false."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "CloseProject",
                "version": "1.3.1",
                "description": "Closes the currently opened project.",
                "inputScheme": null,
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SaveProject",
                "version": "1.3.1",
                "description": "Saves the currently opened project.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectPath": {
            "type": "string",
            "description": "Optional. Full path of a .pln file to save the project to, as File > Save As does: the open project then refers to that file. This saves an untitled project, or one opened from an older Archicad version, which cannot be saved in place. An existing file at the path is overwritten. When omitted, or when it is the project's own file, the project is saved in place, which keeps the refusal of a project opened read-only."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SaveAsModuleFile",
                "version": "1.5.9",
                "description": "Saves the given elements, or the current selection, as a hotlink module (.mod) file.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "moduleFilePath": {
            "type": "string",
            "description": "Absolute path of the .mod file to write. An existing file is overwritten. The current window must be a floor plan, section, elevation or detail."
        },
        "elements": {
            "$ref": "#/Elements",
            "description": "Optional. The elements that go into the module; omitted, the current selection does, as Save Selection as Module would. Pass GetAllElements for the whole project. Archicad 25 and 26 support the selection form only."
        }
    },
    "additionalProperties": false,
    "required": [
        "moduleFilePath"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SaveProjectAsArchive",
                "version": "1.6.0",
                "description": "Saves the open project as an archive (.pla) file, with the library parts it uses inside.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "archiveFilePath": {
            "type": "string",
            "description": "Absolute path of the .pla archive to write. An existing file is overwritten. The archive becomes the open project, as Save As does."
        },
        "includeLibraryParts": {
            "type": "boolean",
            "description": "Optional, true by default. Whether the library parts the project uses go into the archive, which makes the archive usable as a linked library of another project."
        },
        "includeProperties": {
            "type": "boolean",
            "description": "Optional, true by default. Whether the properties go into the archive."
        },
        "includeTextures": {
            "type": "boolean",
            "description": "Optional, false by default. Whether the linked textures go into the archive."
        },
        "includeBackgroundPicture": {
            "type": "boolean",
            "description": "Optional, false by default. Whether the background picture goes into the archive."
        }
    },
    "additionalProperties": false,
    "required": [
        "archiveFilePath"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SaveCurrentWindowAsImage",
                "version": "1.7.2",
                "description": "Saves what the current window shows as an image file (png, jpg, bmp, tiff or gif), as File > Save as does with a picture format.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "imageFilePath": {
            "type": "string",
            "description": "Absolute path of the image file to write. An existing file is overwritten."
        },
        "format": {
            "type": "string",
            "enum": [
                "png",
                "jpg",
                "bmp",
                "tiff",
                "gif"
            ],
            "description": "Optional. The image file format; omitted, it comes from the extension of imageFilePath (.png, .jpg or .jpeg, .bmp, .tif or .tiff, .gif)."
        },
        "colorDepth": {
            "type": "string",
            "enum": [
                "blackAndWhite",
                "16Colors",
                "256Colors",
                "16Grays",
                "256Grays",
                "trueColor",
                "trueColorWithAlpha"
            ],
            "description": "Optional, trueColor by default. The color depth of the image, as in the Save as picture dialog."
        },
        "dithered": {
            "type": "boolean",
            "description": "Optional, false by default. Whether the image is dithered when its color depth drops colors."
        },
        "entireDrawing": {
            "type": "boolean",
            "description": "Optional, false by default. Whether the image covers the entire drawing of a 2D window instead of its current zoom, as the Entire Drawing option of the Save as picture dialog does."
        }
    },
    "additionalProperties": false,
    "required": [
        "imageFilePath"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "imageFilePath": {
                    "type": "string",
                    "description": "The path of the written image file."
                },
                "zoom": {
                    "$ref": "#/Zoom",
                    "description": "The zoom of the window the image shows, as GetView2DTransformations reports it. Absent for the 3D window."
                },
                "rotation": {
                    "type": "number",
                    "description": "The orientation of the window in radian, as GetView2DTransformations reports it. Absent for the 3D window."
                }
            },
            "additionalProperties": false,
            "required": [
                "imageFilePath"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCurrentViewImage",
                "version": "1.7.3",
                "description": "Returns what the 3D window, or the PhotoRendering window, shows as a base64 encoded png or jpg image with its size in pixels, without writing a file.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "source": {
            "type": "string",
            "enum": [
                "3DWindow",
                "RenderingWindow"
            ],
            "description": "Optional, 3DWindow by default. The window whose image is returned: the 3D window, or the PhotoRendering window."
        },
        "format": {
            "type": "string",
            "enum": [
                "png",
                "jpg"
            ],
            "description": "Optional, png by default. The image format."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "image": {
                    "type": "string",
                    "description": "The base64 encoded image, in the requested format."
                },
                "width": {
                    "type": "integer",
                    "description": "The width of the image in pixels."
                },
                "height": {
                    "type": "integer",
                    "description": "The height of the image in pixels."
                }
            },
            "additionalProperties": false,
            "required": [
                "image",
                "width",
                "height"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetRenderingScenes",
                "version": "1.8.0",
                "description": "Gets the names of the rendering scenes of the project, as the Scene list of the PhotoRendering Settings palette shows them.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "sceneNames": {
                    "type": "array",
                    "items": {
                        "type": "string"
                    },
                    "description": "The names of the rendering scenes, in the order of the Scene list."
                }
            },
            "additionalProperties": false,
            "required": [
                "sceneNames"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetCurrentRenderingScene",
                "version": "1.8.0",
                "description": "Makes the given rendering scene the current one, as selecting it in the PhotoRendering Settings palette does.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "sceneName": {
            "type": "string",
            "description": "The name of the scene, one of the names GetRenderingScenes returns (case-sensitive)."
        }
    },
    "additionalProperties": false,
    "required": [
        "sceneName"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "PhotoRender",
                "version": "1.8.0",
                "description": "Renders the 3D model with the current rendering scene, or with the given one, as Document > Creative Imaging > PhotoRender Projection does, and saves the image to a file (png, jpg, bmp, tiff or gif).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "imageFilePath": {
            "type": "string",
            "description": "Absolute path of the image file to write. An existing file is overwritten."
        },
        "format": {
            "type": "string",
            "description": "Optional. The image file format: png, jpg, bmp, tiff or gif; omitted, it comes from the extension of imageFilePath (.png, .jpg or .jpeg, .bmp, .tif or .tiff, .gif).",
            "enum": [
                "png",
                "jpg",
                "bmp",
                "tiff",
                "gif"
            ]
        },
        "sceneName": {
            "type": "string",
            "description": "Optional. The rendering scene to render with; it is made current first and stays current afterwards. Omitted, the current scene is used."
        }
    },
    "additionalProperties": false,
    "required": [
        "imageFilePath"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetCalculationUnits",
                "version": "1.4.0",
                "description": "Gets the project calculation units.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "length": {
                    "type": "object",
                    "properties": {
                        "unit": {
                            "$ref": "#/LengthType"
                        },
                        "accuracy": {
                            "$ref": "#/AccuracyType"
                        },
                        "decimals": {
                            "type": "integer",
                            "description": "Number of decimals to display for length values."
                        },
                        "roundInch": {
                            "type": "integer",
                            "description": "Fractional inches."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "unit",
                        "accuracy",
                        "decimals"
                    ]
                },
                "area": {
                    "type": "object",
                    "properties": {
                        "unit": {
                            "$ref": "#/AreaType"
                        },
                        "accuracy": {
                            "$ref": "#/AccuracyType"
                        },
                        "decimals": {
                            "type": "integer",
                            "description": "Number of decimals to display for area values."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "unit",
                        "accuracy",
                        "decimals"
                    ]
                },
                "volume": {
                    "type": "object",
                    "properties": {
                        "unit": {
                            "$ref": "#/VolumeType"
                        },
                        "accuracy": {
                            "$ref": "#/AccuracyType"
                        },
                        "decimals": {
                            "type": "integer",
                            "description": "Number of decimals to display for volume values."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "unit",
                        "accuracy",
                        "decimals"
                    ]
                },
                "angle": {
                    "type": "object",
                    "properties": {
                        "unit": {
                            "$ref": "#/AngleType"
                        },
                        "decimals": {
                            "type": "integer",
                            "description": "Number of decimals to display for angle values."
                        },
                        "accuracy": {
                            "type": "integer",
                            "description": "Accuracy for angle values."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "unit",
                        "decimals",
                        "accuracy"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "length",
                "area",
                "volume",
                "angle"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetDimensionStandards",
                "version": "1.8.0",
                "description": "Gets the dimension standards of the project (Options > Project Preferences > Dimensions) with their name and the unit, decimals and rounding of each dimension type, optionally only the one with the given name.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "name": {
            "type": "string",
            "description": "Only the dimension standard with this name is returned (case-sensitive). The list is empty when no standard has this name."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "dimensionStandards": {
                    "type": "array",
                    "items": {
                        "type": "object",
                        "description": "A dimension standard of the project, as listed in Options > Project Preferences > Dimensions.",
                        "properties": {
                            "index": { "type": "integer", "description": "The 1-based index of the dimension standard." },
                            "name": { "type": "string", "description": "The name of the dimension standard, as the dimensionStyle of GetViewSettings and SetViewSettings." },
                            "settings": {
                                "type": "object",
                                "properties": {
                                    "linear": {
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
},
                                    "angle": {
                                        "type": "object",
                                        "properties": {
                                            "unit": { "$ref": "#/AngleType" },
                                            "decimals": { "type": "integer", "description": "Number of decimals displayed." },
                                            "accuracy": { "type": "integer", "description": "Accuracy of the angle values." },
                                            "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
                                        },
                                        "additionalProperties": false,
                                        "required": ["unit", "decimals", "accuracy", "hideZeroDecimals"]
                                    },
                                    "radial": {
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
},
                                    "level": {
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
},
                                    "elevation": {
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
},
                                    "doorWindow": {
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
},
                                    "parapet": {
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
},
                                    "area": {
                                        "type": "object",
                                        "properties": {
                                            "unit": { "$ref": "#/AreaType" },
                                            "decimals": { "type": "integer", "description": "Number of decimals displayed." },
                                            "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
                                        },
                                        "additionalProperties": false,
                                        "required": ["unit", "decimals", "hideZeroDecimals"]
                                    }
                                },
                                "additionalProperties": false,
                                "required": ["linear", "angle", "radial", "level", "elevation", "doorWindow", "parapet", "area"]
                            }
                        },
                        "additionalProperties": false,
                        "required": ["index", "name", "settings"]
                    }
                }
            },
            "additionalProperties": false,
            "required": ["dimensionStandards"]
        },
        { "$ref": "#/ErrorItem" }
    ]
}
            },{
                "name": "GetExportTolerance",
                "version": "1.8.0",
                "description": "Gets the export tolerance: the largest distance allowed between an arc and the straight segments that replace it when curves are segmented for export.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "arcTolerance": {
                    "type": "number",
                    "description": "The largest distance allowed between an arc and the straight segments that replace it when Archicad segments curves for export, in meters."
                }
            },
            "additionalProperties": false,
            "required": [
                "arcTolerance"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetLast3DDefaultLevels",
                "version": "1.8.0",
                "description": "Gets the last 3D default levels of the given element types' defaults.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types to get the last 3D default level of.",
            "items": {
                "$ref": "#/ElementType"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "levels": {
                    "type": "array",
                    "description": "The last 3D default level of each element type, in the order of elementTypes, in meters.",
                    "items": {
                        "type": "number"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "levels"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetLast3DDefaultLevels",
                "version": "1.8.0",
                "description": "Sets the last 3D default levels of the given element types' defaults.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types to set the last 3D default level of.",
            "items": {
                "$ref": "#/ElementType"
            },
            "minItems": 1
        },
        "levels": {
            "type": "array",
            "description": "The new last 3D default level of each element type, in the order of elementTypes, in meters.",
            "items": {
                "type": "number"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes",
        "levels"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetProjectPreferences",
                "version": "1.7.3",
                "description": "Gets pages of the project preferences (Options > Project Preferences): the working units, the dimensions, the calculation units and the zones.",
                "inputScheme": {"type": "object", "properties": {"preferenceTypes": {"type": "array", "description": "The preference pages to get. Every page when missing.", "items": {"type": "string", "enum": ["WorkingUnits", "Dimensions", "CalculationUnits", "Zones"]}, "minItems": 1}}, "additionalProperties": false},
                "outputScheme": {"oneOf": [{"type": "object", "description": "The pages asked for, by name.", "properties": {"workingUnits": {"type": "object", "description": "The Working Units page: the units and the number of decimals the model's lengths, areas, volumes and angles are shown with.", "properties": {"length": {"type": "object", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for length values."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch"]}, "area": {"type": "object", "properties": {"unit": {"$ref": "#/AreaType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for area values."}}, "additionalProperties": false, "required": ["unit", "decimals"]}, "volume": {"type": "object", "properties": {"unit": {"$ref": "#/VolumeType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for volume values."}}, "additionalProperties": false, "required": ["unit", "decimals"]}, "angle": {"type": "object", "properties": {"unit": {"$ref": "#/AngleType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for angle values."}, "accuracy": {"type": "integer", "description": "Accuracy for angle values."}}, "additionalProperties": false, "required": ["unit", "decimals", "accuracy"]}}, "additionalProperties": false, "required": ["length", "area", "volume", "angle"]}, "dimensions": {"type": "object", "description": "The Dimensions page: the dimension standard and the format (unit, decimals, extra accuracy and zero handling) of each dimension type.", "properties": {"dimensionStandardIndex": {"type": "integer", "description": "The index of the dimension standard the page follows."}, "linear": {"type": "object", "description": "The format of the linear dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]}, "angle": {"type": "object", "description": "The format of the angle dimensions.", "properties": {"unit": {"$ref": "#/AngleType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "hideZeroDecimals"]}, "radial": {"type": "object", "description": "The format of the radial dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]}, "level": {"type": "object", "description": "The format of the level dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]}, "elevation": {"type": "object", "description": "The format of the elevation dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]}, "doorWindow": {"type": "object", "description": "The format of the door, window and skylight dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]}, "parapet": {"type": "object", "description": "The format of the sill height (parapet) dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]}, "area": {"type": "object", "description": "The format of the area values the dimensions show (area calculations).", "properties": {"unit": {"$ref": "#/AreaType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": ["unit", "decimals", "hideZeroDecimals"]}}, "additionalProperties": false, "required": ["dimensionStandardIndex", "linear", "angle", "radial", "level", "elevation", "doorWindow", "parapet", "area"]}, "calculationUnits": {"type": "object", "description": "The Calculation Units page: the units, the number of decimals and the extra accuracy of the values in element lists and schedules. GetCalculationUnits answers the same page.", "properties": {"length": {"type": "object", "properties": {"unit": {"$ref": "#/LengthType"}, "accuracy": {"$ref": "#/AccuracyType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for length values."}}, "additionalProperties": false, "required": ["unit", "accuracy", "decimals"]}, "area": {"type": "object", "properties": {"unit": {"$ref": "#/AreaType"}, "accuracy": {"$ref": "#/AccuracyType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for area values."}}, "additionalProperties": false, "required": ["unit", "accuracy", "decimals"]}, "volume": {"type": "object", "properties": {"unit": {"$ref": "#/VolumeType"}, "accuracy": {"$ref": "#/AccuracyType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for volume values."}}, "additionalProperties": false, "required": ["unit", "accuracy", "decimals"]}, "angle": {"type": "object", "properties": {"unit": {"$ref": "#/AngleType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for angle values."}, "accuracy": {"type": "integer", "description": "Accuracy for angle values."}}, "additionalProperties": false, "required": ["unit", "decimals", "accuracy"]}}, "additionalProperties": false, "required": ["length", "area", "volume", "angle"]}, "zones": {"type": "object", "description": "The Zones page: the reduction of the calculated zone area under a low ceiling. The wall inset (niche) sizes of the page are not available through the API.", "properties": {"lowCeilingAreaReduction": {"type": "object", "description": "Up to three ceiling height limits split a zone into height ranges; the area of each range is reduced by its own percent in the calculated area of the zone.", "properties": {"activeHeightLimits": {"type": "integer", "description": "How many of the three height limits are in use: 0 (no reduction) to 3."}, "heightLimits": {"type": "array", "description": "The three height limits, each with the reduction of the area under it (and above the previous limit); the first activeHeightLimits of them are in use. In SetProjectPreferences the given items change the limits of the same index.", "items": {"type": "object", "properties": {"height": {"type": "number", "description": "The ceiling height limit in meters."}, "reductionPercent": {"type": "number", "description": "The reduction of the area under this limit, in percent."}}, "additionalProperties": false, "required": ["height", "reductionPercent"]}, "minItems": 3, "maxItems": 3}, "reductionPercentAboveHeightLimits": {"type": "number", "description": "The reduction of the area above the highest height limit, in percent."}}, "additionalProperties": false, "required": ["activeHeightLimits", "heightLimits", "reductionPercentAboveHeightLimits"]}}, "additionalProperties": false, "required": ["lowCeilingAreaReduction"]}}, "additionalProperties": false}, {"$ref": "#/ErrorItem"}]}
            },{
                "name": "SetProjectPreferences",
                "version": "1.7.3",
                "description": "Changes pages of the project preferences (Options > Project Preferences): the working units, the dimensions, the calculation units and the zones.",
                "inputScheme": {"type": "object", "description": "The pages to change, by name. Only the given fields of a page change, the rest keeps its value. In Teamwork the PreferencesDialog lockable object set has to be reserved first (ReserveLockableObjectSet).", "properties": {"workingUnits": {"type": "object", "description": "The Working Units page: the units and the number of decimals the model's lengths, areas, volumes and angles are shown with.", "properties": {"length": {"type": "object", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for length values."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}}, "additionalProperties": false, "required": []}, "area": {"type": "object", "properties": {"unit": {"$ref": "#/AreaType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for area values."}}, "additionalProperties": false, "required": []}, "volume": {"type": "object", "properties": {"unit": {"$ref": "#/VolumeType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for volume values."}}, "additionalProperties": false, "required": []}, "angle": {"type": "object", "properties": {"unit": {"$ref": "#/AngleType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for angle values."}, "accuracy": {"type": "integer", "description": "Accuracy for angle values."}}, "additionalProperties": false, "required": []}}, "additionalProperties": false, "required": []}, "dimensions": {"type": "object", "description": "The Dimensions page: the dimension standard and the format (unit, decimals, extra accuracy and zero handling) of each dimension type.", "properties": {"dimensionStandardIndex": {"type": "integer", "description": "The index of the dimension standard the page follows."}, "linear": {"type": "object", "description": "The format of the linear dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "angle": {"type": "object", "description": "The format of the angle dimensions.", "properties": {"unit": {"$ref": "#/AngleType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "radial": {"type": "object", "description": "The format of the radial dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "level": {"type": "object", "description": "The format of the level dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "elevation": {"type": "object", "description": "The format of the elevation dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "doorWindow": {"type": "object", "description": "The format of the door, window and skylight dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "parapet": {"type": "object", "description": "The format of the sill height (parapet) dimensions.", "properties": {"unit": {"$ref": "#/LengthType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "roundInch": {"type": "integer", "description": "Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64."}, "accuracy": {"$ref": "#/AccuracyType"}, "showZeroWhole": {"type": "boolean", "description": "Show the zero before the decimal point of values below one."}, "showZeroInch": {"type": "boolean", "description": "Show zero inches in feet and inches values."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}, "area": {"type": "object", "description": "The format of the area values the dimensions show (area calculations).", "properties": {"unit": {"$ref": "#/AreaType"}, "decimals": {"type": "integer", "description": "Number of decimals to display."}, "hideZeroDecimals": {"type": "boolean", "description": "Hide the zero decimals at the end of the values."}}, "additionalProperties": false, "required": []}}, "additionalProperties": false, "required": []}, "calculationUnits": {"type": "object", "description": "The Calculation Units page: the units, the number of decimals and the extra accuracy of the values in element lists and schedules. GetCalculationUnits answers the same page.", "properties": {"length": {"type": "object", "properties": {"unit": {"$ref": "#/LengthType"}, "accuracy": {"$ref": "#/AccuracyType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for length values."}}, "additionalProperties": false, "required": []}, "area": {"type": "object", "properties": {"unit": {"$ref": "#/AreaType"}, "accuracy": {"$ref": "#/AccuracyType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for area values."}}, "additionalProperties": false, "required": []}, "volume": {"type": "object", "properties": {"unit": {"$ref": "#/VolumeType"}, "accuracy": {"$ref": "#/AccuracyType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for volume values."}}, "additionalProperties": false, "required": []}, "angle": {"type": "object", "properties": {"unit": {"$ref": "#/AngleType"}, "decimals": {"type": "integer", "description": "Number of decimals to display for angle values."}, "accuracy": {"type": "integer", "description": "Accuracy for angle values."}}, "additionalProperties": false, "required": []}}, "additionalProperties": false, "required": []}, "zones": {"type": "object", "description": "The Zones page: the reduction of the calculated zone area under a low ceiling. The wall inset (niche) sizes of the page are not available through the API.", "properties": {"lowCeilingAreaReduction": {"type": "object", "description": "Up to three ceiling height limits split a zone into height ranges; the area of each range is reduced by its own percent in the calculated area of the zone.", "properties": {"activeHeightLimits": {"type": "integer", "description": "How many of the three height limits are in use: 0 (no reduction) to 3."}, "heightLimits": {"type": "array", "description": "The three height limits, each with the reduction of the area under it (and above the previous limit); the first activeHeightLimits of them are in use. In SetProjectPreferences the given items change the limits of the same index.", "items": {"type": "object", "properties": {"height": {"type": "number", "description": "The ceiling height limit in meters."}, "reductionPercent": {"type": "number", "description": "The reduction of the area under this limit, in percent."}}, "additionalProperties": false, "required": []}, "minItems": 1, "maxItems": 3}, "reductionPercentAboveHeightLimits": {"type": "number", "description": "The reduction of the area above the highest height limit, in percent."}}, "additionalProperties": false, "required": []}}, "additionalProperties": false, "required": []}}, "additionalProperties": false},
                "outputScheme": {"oneOf": [{"type": "object", "description": "One execution result per page given in the input, by name.", "properties": {"workingUnits": {"$ref": "#/ExecutionResult"}, "dimensions": {"$ref": "#/ExecutionResult"}, "calculationUnits": {"$ref": "#/ExecutionResult"}, "zones": {"$ref": "#/ExecutionResult"}}, "additionalProperties": false}, {"$ref": "#/ErrorItem"}]}
            },{
                "name": "ConvertUnitValues",
                "version": "1.8.0",
                "description": "Formats lengths, areas, volumes and angles (given in meters, square meters, cubic meters and radians) as Archicad shows them with the unit and rounding of the given Project Preference, returning the text, its extra accuracy decimals and the unit.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "values": {
            "type": "array",
            "description": "The values to format.",
            "items": {
                "type": "object",
                "properties": {
                    "value": {
                        "type": "number",
                        "description": "The value in meters, square meters, cubic meters or radians, matching the kind of the preference."
                    },
                    "preference": {
                        "type": "string",
                        "enum": [
                            "WorkModel",
                            "WorkLayout",
                            "WorkAngle",
                            "DimLinear",
                            "DimAngle",
                            "DimRadial",
                            "DimLevel",
                            "DimElevation",
                            "DimDoorWindow",
                            "DimParapet",
                            "DimArea",
                            "CalcLength",
                            "CalcArea",
                            "CalcVolume",
                            "CalcAngle"
                        ],
                        "description": "The Project Preference whose unit and rounding the value is shown with: the model lengths, layout lengths and angles of the Working Units, a dimension type of the Dimensions, or a kind of the Calculation Units."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "value",
                    "preference"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "values"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "convertedValues": {
            "type": "array",
            "description": "One item per input value, in input order: the value as Archicad shows it, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "convertedValue": {
                                "type": "string",
                                "description": "The value as Archicad shows it in the unit of the preference, without the extra accuracy decimals; it may contain the unit."
                            },
                            "extraAccuracy": {
                                "type": "string",
                                "description": "The extra accuracy decimals shown after the value (at most two); empty when there are none."
                            },
                            "unit": {
                                "type": "string",
                                "description": "The unit of the preference; it may be empty."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "convertedValue",
                            "extraAccuracy",
                            "unit"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "convertedValues"
    ]
}
            },{
                "name": "GetRenovationStatusNames",
                "version": "1.8.0",
                "description": "Gets the names the running Archicad shows for the renovation statuses Existing, New and Demolished (localized).",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "renovationStatuses": {
            "type": "array",
            "description": "The statuses Existing, New and Demolished, in this order, each with its name or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "status": {
                                "type": "string",
                                "enum": [
                                    "Existing",
                                    "New",
                                    "Demolished"
                                ],
                                "description": "The renovation status."
                            },
                            "name": {
                                "type": "string",
                                "description": "The name of the status as the running Archicad shows it (localized)."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "status",
                            "name"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "renovationStatuses"
    ]
}
            },{
                "name": "GetGeoLocation",
                "version": "1.1.6",
                "description": "Gets the project location details: the project location, and the survey point's position, geo-referencing parameters, visibility and lock state (the lock from Archicad 26).",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "projectLocation": {
                    "$ref": "#/ProjectLocation"
                },
                "surveyPoint": {
                    "$ref": "#/SurveyPoint"
                }
            },
            "additionalProperties": false,
            "required": [
                "projectLocation",
                "surveyPoint"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetSurveyPointTransformation",
                "version": "1.7.3",
                "description": "Gets the 3x4 matrix that transforms points from the Project Origin coordinate system into the Survey Point coordinate system, row by row, and its inverse when it is invertible.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "projectToSurvey": {
                    "type": "array",
                    "description": "The 3x4 matrix that transforms a point given in the Project Origin coordinate system into the Survey Point coordinate system, row by row (12 numbers): x' = m[0]*x + m[1]*y + m[2]*z + m[3], y' = m[4]*x + m[5]*y + m[6]*z + m[7], z' = m[8]*x + m[9]*y + m[10]*z + m[11].",
                    "items": {
                        "type": "number"
                    },
                    "minItems": 12,
                    "maxItems": 12
                },
                "surveyToProject": {
                    "type": "array",
                    "description": "The inverse of projectToSurvey in the same row by row layout: it transforms a point given in the Survey Point coordinate system into the Project Origin coordinate system. Missing when projectToSurvey is not invertible.",
                    "items": {
                        "type": "number"
                    },
                    "minItems": 12,
                    "maxItems": 12
                }
            },
            "additionalProperties": false,
            "required": [
                "projectToSurvey"
            ]
        },
        {
            "type": "object",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "The code of the error."
                        },
                        "message": {
                            "type": "string",
                            "description": "The error message."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "SetGeoLocation",
                "version": "1.2.9",
                "description": "Sets the project location details: the project location, and the survey point's position, geo-referencing parameters, visibility and lock state (the lock from Archicad 26).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectLocation": {
            "$ref": "#/ProjectLocationUpdate"
        },
        "surveyPoint": {
            "$ref": "#/SurveyPointUpdate"
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SetPlaceSettings",
                "version": "1.8.0",
                "description": "Changes the place settings of the project: location (longitude, latitude, altitude, north), date, time, summer time and time zone.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "placeInfo": {
            "type": "object",
            "description": "The place settings to change (API_PlaceInfo), with its field names. Only the given keys are changed; an empty object changes nothing and returns the current settings.",
            "properties": {
                "longitude": {
                    "type": "number",
                    "description": "Longitude in degrees."
                },
                "latitude": {
                    "type": "number",
                    "description": "Latitude in degrees."
                },
                "altitude": {
                    "type": "number",
                    "description": "Altitude in meters."
                },
                "north": {
                    "type": "number",
                    "description": "The north direction in radians."
                },
                "year": {
                    "type": "integer",
                    "minimum": 0,
                    "maximum": 65535
                },
                "month": {
                    "type": "integer",
                    "minimum": 1,
                    "maximum": 12
                },
                "day": {
                    "type": "integer",
                    "minimum": 1,
                    "maximum": 31
                },
                "hour": {
                    "type": "integer",
                    "minimum": 0,
                    "maximum": 23
                },
                "minute": {
                    "type": "integer",
                    "minimum": 0,
                    "maximum": 59
                },
                "second": {
                    "type": "integer",
                    "minimum": 0,
                    "maximum": 59
                },
                "sumTime": {
                    "type": "boolean",
                    "description": "Whether summer time (+1 hour) is on."
                },
                "timeZoneInMinutes": {
                    "type": "integer",
                    "description": "The time zone, in minutes from Greenwich.",
                    "minimum": -32768,
                    "maximum": 32767
                },
                "timeZoneOffset": {
                    "type": "integer",
                    "description": "Tells apart time zones with the same timeZoneInMinutes.",
                    "minimum": -32768,
                    "maximum": 32767
                }
            },
            "additionalProperties": false
        }
    },
    "additionalProperties": false,
    "required": [
        "placeInfo"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "placeInfo": {
                    "type": "object",
                    "description": "The place settings read back after the change. sunAngXY and sunAngZ are the sun position Archicad calculated for the place, date and time, in radians.",
                    "properties": {
                        "longitude": {
                            "type": "number",
                            "description": "Longitude in degrees."
                        },
                        "latitude": {
                            "type": "number",
                            "description": "Latitude in degrees."
                        },
                        "altitude": {
                            "type": "number",
                            "description": "Altitude in meters."
                        },
                        "north": {
                            "type": "number",
                            "description": "The north direction in radians."
                        },
                        "year": {
                            "type": "integer",
                            "minimum": 0,
                            "maximum": 65535
                        },
                        "month": {
                            "type": "integer",
                            "minimum": 0,
                            "maximum": 65535
                        },
                        "day": {
                            "type": "integer",
                            "minimum": 0,
                            "maximum": 65535
                        },
                        "hour": {
                            "type": "integer",
                            "minimum": 0,
                            "maximum": 65535
                        },
                        "minute": {
                            "type": "integer",
                            "minimum": 0,
                            "maximum": 65535
                        },
                        "second": {
                            "type": "integer",
                            "minimum": 0,
                            "maximum": 65535
                        },
                        "sumTime": {
                            "type": "boolean",
                            "description": "Whether summer time (+1 hour) is on."
                        },
                        "timeZoneInMinutes": {
                            "type": "integer",
                            "description": "The time zone, in minutes from Greenwich.",
                            "minimum": -32768,
                            "maximum": 32767
                        },
                        "timeZoneOffset": {
                            "type": "integer",
                            "description": "Tells apart time zones with the same timeZoneInMinutes.",
                            "minimum": -32768,
                            "maximum": 32767
                        },
                        "sunAngXY": {
                            "type": "number",
                            "description": "The sun's azimuth that Archicad calculated for the place, date and time, in radians."
                        },
                        "sunAngZ": {
                            "type": "number",
                            "description": "The sun's altitude that Archicad calculated for the place, date and time, in radians."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "longitude",
                        "latitude",
                        "altitude",
                        "north",
                        "year",
                        "month",
                        "day",
                        "hour",
                        "minute",
                        "second",
                        "sumTime",
                        "timeZoneInMinutes",
                        "timeZoneOffset",
                        "sunAngXY",
                        "sunAngZ"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "placeInfo"
            ]
        },
        {
            "type": "object",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code."
                        },
                        "message": {
                            "type": "string",
                            "description": "What went wrong."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "FindDimensionStandard",
                "version": "1.8.0",
                "description": "Finds a dimension standard (Options > Project Preferences > Dimensions) by its name and returns its index, name and guid.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "name": {
            "type": "string",
            "minLength": 1,
            "description": "The name of the dimension standard, as listed in Options > Project Preferences > Dimensions."
        }
    },
    "additionalProperties": false,
    "required": [
        "name"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "index": {
                    "type": "integer",
                    "description": "The index of the dimension standard."
                },
                "name": {
                    "type": "string",
                    "description": "The name of the dimension standard, as the project stores it."
                },
                "dimensionStandardId": {
                    "$ref": "#/GuidId"
                }
            },
            "additionalProperties": false,
            "required": [
                "index",
                "name",
                "dimensionStandardId"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetProjectNotes",
                "version": "1.7.3",
                "description": "Gets the Project Notes of the project (File > Info > Project Notes): client, project name, company, address, architect, draftsmen, project status, date of issue, keywords and notes.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "client": {
                    "type": "string",
                    "description": "Client."
                },
                "projectName": {
                    "type": "string",
                    "description": "Project name."
                },
                "company": {
                    "type": "string",
                    "description": "Company."
                },
                "street": {
                    "type": "string",
                    "description": "Street."
                },
                "city": {
                    "type": "string",
                    "description": "City."
                },
                "country": {
                    "type": "string",
                    "description": "Country."
                },
                "postalCode": {
                    "type": "string",
                    "description": "Postal code."
                },
                "architect": {
                    "type": "string",
                    "description": "Architect."
                },
                "draftsmen": {
                    "type": "string",
                    "description": "Draftsmen."
                },
                "projectStatus": {
                    "type": "string",
                    "description": "Project status."
                },
                "dateOfIssue": {
                    "type": "string",
                    "description": "Date of issue (free text, as typed in Project Notes)."
                },
                "keywords": {
                    "type": "string",
                    "description": "Keywords."
                },
                "notes": {
                    "type": "string",
                    "description": "Notes."
                }
            },
            "additionalProperties": false,
            "required": [
                "client",
                "projectName",
                "company",
                "street",
                "city",
                "country",
                "postalCode",
                "architect",
                "draftsmen",
                "projectStatus",
                "dateOfIssue",
                "keywords",
                "notes"
            ]
        },
        {
            "type": "object",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code."
                        },
                        "message": {
                            "type": "string",
                            "description": "What went wrong."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "SetProjectNotes",
                "version": "1.7.3",
                "description": "Changes the Project Notes of the project (File > Info > Project Notes).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "client": {
            "type": "string",
            "description": "Client. Cut to 255 bytes."
        },
        "projectName": {
            "type": "string",
            "description": "Project name. Cut to 255 bytes."
        },
        "company": {
            "type": "string",
            "description": "Company. Cut to 255 bytes."
        },
        "street": {
            "type": "string",
            "description": "Street. Cut to 255 bytes."
        },
        "city": {
            "type": "string",
            "description": "City. Cut to 255 bytes."
        },
        "country": {
            "type": "string",
            "description": "Country. Cut to 255 bytes."
        },
        "postalCode": {
            "type": "string",
            "description": "Postal code. Cut to 255 bytes."
        },
        "architect": {
            "type": "string",
            "description": "Architect. Cut to 255 bytes."
        },
        "draftsmen": {
            "type": "string",
            "description": "Draftsmen. Cut to 255 bytes."
        },
        "projectStatus": {
            "type": "string",
            "description": "Project status. Cut to 255 bytes."
        },
        "dateOfIssue": {
            "type": "string",
            "description": "Date of issue (free text, as typed in Project Notes). Cut to 255 bytes."
        },
        "keywords": {
            "type": "string",
            "description": "Keywords. Cut to 255 bytes."
        },
        "notes": {
            "type": "string",
            "description": "Notes. Cut to 1023 bytes."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetSunSettings",
                "version": "1.8.0",
                "description": "Gets the project's date and time (Options > Project Preferences > Location Settings), the sun position Archicad calculates for them at the project location, and the sun and ambient light settings.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "dateTime": {
                    "$ref": "#/SunDateTime"
                },
                "timeZoneInMinutes": {
                    "type": "integer",
                    "description": "The time zone of the project location in minutes, as Archicad stores it."
                },
                "timeZoneOffset": {
                    "type": "integer",
                    "description": "The time zone offset of the project location in minutes, as Archicad stores it."
                },
                "sunPosition": {
                    "$ref": "#/SunPosition",
                    "description": "The sun position for the project's date, time and location."
                },
                "sunLight": {
                    "type": "object",
                    "properties": {
                        "sunColor": {
                            "$ref": "#/ColorRGB"
                        },
                        "sunIntensity": {
                            "type": "integer",
                            "description": "The intensity of the sun light in percent."
                        },
                        "ambientColor": {
                            "$ref": "#/ColorRGB"
                        },
                        "ambientIntensity": {
                            "type": "integer",
                            "description": "The intensity of the ambient light in percent."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "sunColor",
                        "sunIntensity",
                        "ambientColor",
                        "ambientIntensity"
                    ],
                    "description": "The sun and ambient light settings of the project. Missing when Archicad cannot report them."
                }
            },
            "additionalProperties": false,
            "required": [
                "dateTime",
                "timeZoneInMinutes",
                "timeZoneOffset",
                "sunPosition"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CalculateSunPosition",
                "version": "1.8.0",
                "description": "Calculates the sun position (azimuth and altitude in degrees) for a date and time, at the project location unless another one is given, without changing the project.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "dateTime": {
            "$ref": "#/SunDateTimeUpdate",
            "description": "The date and time to calculate the sun position for; the fields left out keep the project's date and time."
        },
        "location": {
            "$ref": "#/ProjectLocationUpdate",
            "description": "The location to calculate the sun position at; the fields left out keep the project location."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "$ref": "#/SunPosition"
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "PrintView",
                "version": "1.3.1",
                "description": "Prints from the current view.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "grid": {
            "type": "boolean",
            "description": "Optional, false by default. Whether the grid is printed."
        },
        "fixText": {
            "type": "boolean",
            "description": "Optional, false by default. Whether texts are printed at a fixed size."
        },
        "scale": {
            "type": "integer",
            "description": "Optional, 100 by default. The print scale's denominator: 100 for 1:100."
        },
        "printArea": {
            "type": "string",
            "description": "Optional, currentView by default. What is printed: currentView, entireDrawing or marquee.",
            "enum": [
                "currentView",
                "entireDrawing",
                "marquee"
            ]
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RebuildView",
                "version": "1.5.0",
                "description": "Rebuilds the current view.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "regenerate": {
            "type": "boolean",
            "description": "Optional, false by default. False rebuilds the view, true regenerates it."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetAutoIntersect",
                "version": "1.8.0",
                "description": "Gets whether Auto-Intersection (Options > Auto-Intersection) is on.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "isOn": {
                    "type": "boolean",
                    "description": "True when Auto-Intersection is on."
                }
            },
            "additionalProperties": false,
            "required": [
                "isOn"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetAutoIntersect",
                "version": "1.8.0",
                "description": "Turns Auto-Intersection on or off.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "isOn": {
            "type": "boolean",
            "description": "True turns Auto-Intersection on, false turns it off."
        }
    },
    "additionalProperties": false,
    "required": [
        "isOn"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            }]
        },{
            "name": "Custom Data Commands",
            "commands": [{
                "name": "SetElementUserData",
                "version": "1.8.0",
                "description": "Stores string values under keys on elements, for scripts to keep their own state per element (external database ids, sync timestamps, markers). The data is saved with the project as the user data of the Orvak add-on on the element and appears nowhere in the Archicad UI. The given keys are merged into what the element already holds: a key that exists gets the new value, other keys are left as they are, and the keys listed in keysToDelete are removed. Prefix the keys with the script's name so that scripts do not overwrite each other's data. One undo step per call; in a Teamwork project the element has to be reserved.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementUserData": {
            "type": "array",
            "minItems": 1,
            "description": "The elements with the key-value pairs to store on them. Each item needs userData, keysToDelete or both.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "userData": {
                        "type": "array",
                        "description": "The key-value pairs to store on the element. A key that already exists on the element gets the new value; other keys are left as they are.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "key": {
                                    "type": "string",
                                    "minLength": 1,
                                    "description": "The key; not empty."
                                },
                                "value": {
                                    "type": "string",
                                    "description": "The value; may be empty."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "key",
                                "value"
                            ]
                        }
                    },
                    "keysToDelete": {
                        "type": "array",
                        "description": "The keys to remove from the element. A key the element does not hold is ignored.",
                        "items": {
                            "type": "string",
                            "minLength": 1
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementUserData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per input item, in the input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementUserData",
                "version": "1.8.0",
                "description": "Reads the values stored on elements by SetElementUserData: every key of each element, or only the given keys.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to read."
        },
        "keys": {
            "type": "array",
            "description": "Optional. Only the pairs with these keys are returned; a key an element does not hold is left out of its pairs. When omitted, every pair stored on each element is returned.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementUserData": {
            "type": "array",
            "description": "One item per input element, in input order.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "userData": {
                                "$ref": "#/UserDataPairs",
                                "description": "The element's pairs in stored order."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "userData"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementUserData"
    ]
}
            }]
        },{
            "name": "Element Commands",
            "commands": [{
                "name": "GetSelectedElements",
                "version": "0.1.0",
                "description": "Gets the list of the currently selected elements. A selected section element is listed as the model element it shows; an empty selection gives an empty list.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/Elements",
                    "description": "The selected elements in the order of the selection; a selected section element appears as the model element it shows."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementsByType",
                "version": "1.0.7",
                "description": "Returns the identifier of every element of the given type on the plan. With databases it lists each of them in turn, with one execution result per database; filters narrow the list, and Objects that belong to other elements are left out unless IncludeSubElemObjects is given.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementType": {
            "$ref": "#/ElementType",
            "description": "Only elements of this type are listed."
        },
        "filters": {
            "type": "array",
            "description": "Every element listed passes all of these filters.",
            "items": {
                "$ref": "#/ElementFilter"
            },
            "minItems": 1
        },
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases to list, one after the other; when omitted or empty, the current database."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementType"
    ]
},
                "outputScheme": {
    "$ref": "#/ElementsWithExecutionResultsOrError"
}
            },{
                "name": "GetAllElements",
                "version": "1.0.7",
                "description": "Returns the identifier of all elements on the plan. With databases it lists each of them in turn, with one execution result per database; a section element is answered as the model element it was generated from.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "filters": {
            "type": "array",
            "description": "Every element listed passes all of these filters.",
            "items": {
                "$ref": "#/ElementFilter"
            },
            "minItems": 1
        },
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases to list, one after the other; when omitted or empty, the current database."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ElementsWithExecutionResultsOrError"
}
            },{
                "name": "CaptureElementState",
                "version": "1.8.0",
                "description": "Captures the current state of the elements of the project and returns a stateId for it, so that GetElementChangesSince can later list what was created, modified and deleted since. The type ModificationStamp (the default) notices any change of an element, 3DModel only a change of its 3D model.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "type": {
            "$ref": "#/ElementStateType"
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "stateId": {
                    "$ref": "#/ElementStateId"
                },
                "type": {
                    "$ref": "#/ElementStateType"
                }
            },
            "additionalProperties": false,
            "required": [
                "stateId",
                "type"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementChangesSince",
                "version": "1.8.0",
                "description": "Returns the new, modified and deleted elements between a state captured by CaptureElementState and either another captured state (toStateId) or the current state of the project. Both states must have the same type; comparing does not release them.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "stateId": {
            "$ref": "#/ElementStateId",
            "description": "The earlier state."
        },
        "toStateId": {
            "$ref": "#/ElementStateId",
            "description": "The later state, captured with the same type as stateId. When absent, the current state of the project."
        }
    },
    "additionalProperties": false,
    "required": [
        "stateId"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "newElements": {
                    "$ref": "#/Elements",
                    "description": "The elements that exist in the later state and not in the earlier one."
                },
                "modifiedElements": {
                    "$ref": "#/Elements",
                    "description": "The elements that exist in both states and changed."
                },
                "deletedElements": {
                    "$ref": "#/Elements",
                    "description": "The elements that exist only in the earlier state; they cannot be read any more."
                }
            },
            "additionalProperties": false,
            "required": [
                "newElements",
                "modifiedElements",
                "deletedElements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ReleaseElementState",
                "version": "1.8.0",
                "description": "Frees a state captured by CaptureElementState. All states are also freed when a project is created, opened or closed, and when Archicad quits.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "stateId": {
            "$ref": "#/ElementStateId"
        }
    },
    "additionalProperties": false,
    "required": [
        "stateId"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetElementTypeNames",
                "version": "1.7.3",
                "description": "Gets the localized names of the given element types, as the running Archicad shows them (for example 'Wand' for Wall in German Archicad). Each type gets its own name or error, in input order.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types to name.",
            "items": {
                "$ref": "#/ElementType"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "One name or error per given element type, in the order of elementTypes.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementType": {
                                "type": "string",
                                "description": "The element type as given."
                            },
                            "name": {
                                "type": "string",
                                "description": "The name of the type in the language of the running Archicad."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementType",
                            "name"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "names"
    ]
}
            },{
                "name": "GetElementsInCreationOrder",
                "version": "1.8.0",
                "description": "Returns the identifier of every element of the current database, or of the given databases, in the order the elements were created. Section elements and the Objects that belong to other elements are answered as they are.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases to list, one after the other; when omitted or empty, the current database."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ElementsWithExecutionResultsOrError"
}
            },{
                "name": "ChangeSelectionOfElements",
                "version": "1.0.7",
                "description": "Adds/removes a number of elements to/from the current selection. The additions are made first, then the removals; every element reports its own execution result.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "addElementsToSelection": {
            "$ref": "#/Elements",
            "description": "The elements to add to the selection."
        },
        "removeElementsFromSelection": {
            "$ref": "#/Elements",
            "description": "The elements to remove from the selection, after the additions."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResultsOfAddToSelection": {
            "$ref": "#/ExecutionResults",
            "description": "One result per element of addElementsToSelection."
        },
        "executionResultsOfRemoveFromSelection": {
            "$ref": "#/ExecutionResults",
            "description": "One result per element of removeElementsFromSelection."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResultsOfAddToSelection",
        "executionResultsOfRemoveFromSelection"
    ]
}
            },{
                "name": "FilterElements",
                "version": "1.0.7",
                "description": "Keeps the elements that match all the given criteria: Archicad's flag filters (filters), layer (layerIndices), home story (floorIndices) and element type (elementTypes). The elements are answered in input order; an element that cannot be read is left out.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to filter."
        },
        "filters": {
            "type": "array",
            "description": "Archicad's flag filters: an element is kept only when it passes all of them.",
            "items": {
                "$ref": "#/ElementFilter"
            },
            "minItems": 1
        },
        "layerIndices": {
            "type": "array",
            "description": "An element is kept only when it is on one of these layers (the layerIndex of GetDetailsOfElements).",
            "items": {
                "type": "integer"
            },
            "minItems": 1
        },
        "floorIndices": {
            "type": "array",
            "description": "An element is kept only when its home story is one of these (the floorIndex of GetDetailsOfElements).",
            "items": {
                "type": "integer"
            },
            "minItems": 1
        },
        "elementTypes": {
            "type": "array",
            "description": "An element is kept only when it is of one of these types.",
            "items": {
                "$ref": "#/ElementType"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/Elements",
                    "description": "The elements that match every criterion, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetDetailsOfElements",
                "version": "1.5.7",
                "description": "Gets the details of the given elements (geometry parameters etc). Each entry holds the element's type, floor, layer, draw order, Element ID and a details object of its type, and for construction elements the cut-fill polygons of the floor plan; the optional fields list limits what is read.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        },
        "fields": {
            "type": "array",
            "description": "Optional filter for the fields to return for each element. When omitted, every field is returned. Fields not listed are not computed at all, so listing only what you need skips in particular the floorPlanPolygons extraction, which regenerates each element's 2D drawing primitives and can dominate the execution time of batch reads.",
            "items": {
                "$ref": "#/ElementDetailsField"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "detailsOfElements": {
            "type": "array",
            "description": "One entry per input element, in the same order as the input elements array. An element that cannot be read gets an error entry in its place, so the position of an entry tells which input element it belongs to.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "description": "Details of an element. When the optional fields filter is given in the input, only the requested fields are present; the required list below applies to unfiltered requests.",
                        "properties": {
                            "type": {
                                "$ref": "#/ElementType"
                            },
                            "id": {
                                "type": "string"
                            },
                            "floorIndex": {
                                "type": "number"
                            },
                            "layerIndex": {
                                "type": "number"
                            },
                            "drawIndex": {
                                "type": "number"
                            },
                            "hotlinkId": {
                                "$ref": "#/ElementId",
                                "description": "The hotlink instance this element belongs to. Present only for elements that came in through a placed hotlink; such elements are read-only."
                            },
                            "details": {
                                "$ref": "#/TypeSpecificDetails"
                            },
                            "floorPlanPolygons": {
                                "type": "array",
                                "description": "Cut-fill polygons as drawn on the floor plan (wall joins resolved by ArchiCAD). Only collected for construction element types whose floor plan symbol comes from a real cut through the element - walls, columns, beams and their segments, slabs, roofs, shells, meshes, morphs, curtain walls and their segments/panels/frames, stairs and their risers/treads/structures. Absent for every other type, when the element has no cut fill, or when the floor plan database is not accessible.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "coordinates": {
                                            "type": "array",
                                            "items": {
                                                "$ref": "#/Coordinate2D"
                                            }
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "coordinates"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false
                    },
                    {
                        "type": "object",
                        "description": "An element that is not in the current database but in another one (a layout, a section, a worksheet ...). Only the fields of its element header are returned: no id, details or floorPlanPolygons. Use GetContainingDatabases and ChangeWindow to open its database and read its full details.",
                        "properties": {
                            "type": {
                                "$ref": "#/ElementType"
                            },
                            "floorIndex": {
                                "type": "number"
                            },
                            "layerIndex": {
                                "type": "number"
                            },
                            "drawIndex": {
                                "type": "number"
                            },
                            "hotlinkId": {
                                "$ref": "#/ElementId",
                                "description": "The hotlink instance this element belongs to. Present only for elements that came in through a placed hotlink."
                            },
                            "fromOtherDatabase": {
                                "type": "boolean",
                                "description": "Always true: the element is not in the current database."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "fromOtherDatabase"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "detailsOfElements"
    ]
}
            },{
                "name": "SetDetailsOfElements",
                "version": "1.0.7",
                "description": "Sets the details of the given elements (floor, layer, order, Element ID etc). The fields have the names and meanings GetDetailsOfElements reports; typeSpecificDetails changes the geometry and appearance of walls, texts, labels, zones, hatches, lines, polylines, arcs, circles, splines, hotspots and drawings and is ignored for other types. All items run in one undoable step; an item that fails does not stop the others.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithDetails": {
            "type": "array",
            "description": "The elements with their new details.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "details": {
                        "type": "object",
                        "description": "The details to change; the ones left out stay as they are.",
                        "properties": {
                            "id": {
                                "type": "string",
                                "description": "The Element ID, the same text GetDetailsOfElements returns as id."
                            },
                            "floorIndex": {
                                "type": "number",
                                "description": "The index of the home story; a fraction is cut down to the integer below."
                            },
                            "layerIndex": {
                                "type": "number",
                                "description": "The index of the layer attribute; a fraction is cut down to the integer below."
                            },
                            "drawIndex": {
                                "type": "number",
                                "description": "The draw order index, 1 (back) to 14 (front); larger values bring the element to the front, 0 returns it to its type's default order. A window, door or skylight follows its owner's order."
                            },
                            "typeSpecificDetails": {
                                "$ref": "#/TypeSpecificSettings"
                            }
                        },
                        "additionalProperties": false
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "details"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetElementInfoStrings",
                "version": "1.8.0",
                "description": "Sets the info string of the given elements: the Element ID shown in the Info Box, which GetDetailsOfElements returns as id. All items run in one undoable step; the text is set as given, an empty one included.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "type": "array",
            "description": "The elements and their new info strings.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "infoString": {
                        "type": "string",
                        "description": "The new Element ID, as the Info Box shows it."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "infoString"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementCategories",
                "version": "1.7.3",
                "description": "Lists the element categories of the project (Structural Function, Position, Renovation Status, Renovation Filter and, in the German version, BRI) with their possible values. Categories and values are identified by their guids; their names are localized and serve for display only.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "categories": {
                    "type": "array",
                    "description": "The element categories of the project, each with its possible values.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "categoryId": {
                                "$ref": "#/ElementCategoryId"
                            },
                            "type": {
                                "$ref": "#/ElementCategoryType"
                            },
                            "name": {
                                "type": "string",
                                "description": "The localized name of the category, for display only."
                            },
                            "values": {
                                "type": "array",
                                "description": "The possible values of the category.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "categoryValueId": {
                                            "$ref": "#/ElementCategoryValueId"
                                        },
                                        "name": {
                                            "type": "string",
                                            "description": "The localized name of the value, for display only."
                                        },
                                        "isVisibleOnUI": {
                                            "type": "boolean",
                                            "description": "The value is offered in the settings dialogs of Archicad."
                                        },
                                        "usableAsCriteria": {
                                            "type": "boolean",
                                            "description": "The value can be used as a criterion, for example in Find & Select and in Graphic Override rules."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "categoryValueId",
                                        "name",
                                        "isVisibleOnUI",
                                        "usableAsCriteria"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "categoryId",
                            "type",
                            "name",
                            "values"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "categories"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCategoryValuesOfElements",
                "version": "1.7.3",
                "description": "Gets the category values (Structural Function, Position, Renovation Status ...) of the given elements, optionally only for the given category types. An element that does not exist or has none of the requested categories gets an error item in its place.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        },
        "categories": {
            "type": "array",
            "description": "The categories to read. Left out: every category the element has.",
            "items": {
                "$ref": "#/ElementCategoryType"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "categoryValuesOfElements": {
                    "type": "array",
                    "description": "The category values of each element, in the order of the input. A category the element does not have is left out of its list; an element that does not exist or has none of the requested categories (an annotation, for example) is represented by an error object.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "categoryValues": {
                                        "type": "array",
                                        "items": {
                                            "type": "object",
                                            "properties": {
                                                "type": {
                                                    "$ref": "#/ElementCategoryType"
                                                },
                                                "categoryId": {
                                                    "$ref": "#/ElementCategoryId"
                                                },
                                                "categoryValueId": {
                                                    "$ref": "#/ElementCategoryValueId"
                                                },
                                                "name": {
                                                    "type": "string",
                                                    "description": "The localized name of the value, for display only."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "type",
                                                "categoryId",
                                                "categoryValueId",
                                                "name"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "categoryValues"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "categoryValuesOfElements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCategoryValuesOfDefaults",
                "version": "1.8.0",
                "description": "Gets the category values (Structural Function, Position, Renovation Status ...) of the tool defaults of the given element types, the values new elements of the type get, optionally only for the given category types. A category in which a default has no value is listed with its type and id only.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types whose tool defaults (the settings new elements get) are read.",
            "items": {
                "$ref": "#/ElementType"
            }
        },
        "categories": {
            "type": "array",
            "description": "The categories to read. Left out: every category of the project.",
            "items": {
                "$ref": "#/ElementCategoryType"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "categoryValuesOfDefaults": {
                    "type": "array",
                    "description": "The category values of the tool defaults of each element type, in the order of the input. A category Archicad cannot read for the type is left out of its list; an invalid element type, or one with none of the requested categories, is represented by an error object.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "categoryValues": {
                                        "type": "array",
                                        "items": {
                                            "type": "object",
                                            "properties": {
                                                "type": {
                                                    "$ref": "#/ElementCategoryType"
                                                },
                                                "categoryId": {
                                                    "$ref": "#/ElementCategoryId"
                                                },
                                                "categoryValueId": {
                                                    "$ref": "#/ElementCategoryValueId",
                                                    "description": "Left out when the default has no value in this category."
                                                },
                                                "name": {
                                                    "type": "string",
                                                    "description": "The localized name of the value, for display only. Left out when the default has no value in this category."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "type",
                                                "categoryId"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "categoryValues"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "categoryValuesOfDefaults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetCategoryValuesOfElements",
                "version": "1.7.3",
                "description": "Sets the category values (Structural Function, Position, Renovation Status ...) of the given elements, one element and one category per item, in a single undoable step. An item that fails changes nothing and the other items are still applied.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementCategoryValues": {
            "type": "array",
            "description": "The category values to set: one element and one category per item. The same element can appear in several items, one per category.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "type": {
                        "$ref": "#/ElementCategoryType"
                    },
                    "categoryValueId": {
                        "$ref": "#/ElementCategoryValueId",
                        "description": "A value of the category given by type, as GetElementCategories lists them."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "type",
                    "categoryValueId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementCategoryValues"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "Get3DBoundingBoxes",
                "version": "1.1.2",
                "description": "Get the 3D bounding box of elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "boundingBoxes3D": {
            "$ref": "#/BoundingBoxes3D"
        }
    },
    "additionalProperties": false,
    "required": [
        "boundingBoxes3D"
    ]
}
            },{
                "name": "GetLibPartTransformations",
                "version": "1.8.0",
                "description": "Gets the placement transformation of library part instances (Window, Door, Object, Lamp, Zone) as Archicad computes it: the location, the rotation angle and the x/y scaling.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "transformations": {
            "type": "array",
            "description": "The placement transformation of each element, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "transformation": {
                                "type": "object",
                                "description": "The transformation chain of the library part instance: placement at location, rotation by angle, then scaling by xRatio and yRatio in the rotated coordinate system.",
                                "properties": {
                                    "location": {
                                        "$ref": "#/Coordinate2D",
                                        "description": "The location of the referenced library part on the floor plan."
                                    },
                                    "angle": {
                                        "type": "number",
                                        "description": "The rotation angle in radians."
                                    },
                                    "xRatio": {
                                        "type": "number",
                                        "description": "The scaling along the rotated x axis."
                                    },
                                    "yRatio": {
                                        "type": "number",
                                        "description": "The scaling along the rotated y axis."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "location",
                                    "angle",
                                    "xRatio",
                                    "yRatio"
                                ]
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "transformation"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "transformations"
    ]
}
            },{
                "name": "ConvertRevealOffsets",
                "version": "1.7.3",
                "description": "Converts the reveal depth offset of windows and doors placed in walls between the two references Archicad uses: measured from the core skin of a composite wall, or from the wall side.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "openings": {
            "type": "array",
            "description": "Windows and doors placed in walls, each with exactly one of coreOffset or sideOffset.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "A window or door placed in a wall."
                    },
                    "coreOffset": {
                        "type": "number",
                        "description": "Reveal depth offset measured from the core skin of the owner wall, to convert to the wall side reference."
                    },
                    "sideOffset": {
                        "type": "number",
                        "description": "Reveal depth offset measured from the side of the owner wall, to convert to the core skin reference."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openings"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "revealOffsets": {
            "type": "array",
            "description": "The reveal depth offset of each opening in both references, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "coreOffset": {
                                "type": "number",
                                "description": "Reveal depth offset measured from the core skin of the owner wall."
                            },
                            "sideOffset": {
                                "type": "number",
                                "description": "Reveal depth offset measured from the side of the owner wall."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "coreOffset",
                            "sideOffset"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "revealOffsets"
    ]
}
            },{
                "name": "Get3DGeometryOfElements",
                "version": "1.7.2",
                "description": "Gets the 3D geometry of elements as the solid bodies of their 3D model: a vertex list in world coordinates and the planar faces (with their holes) referencing it, each face with its surface attribute when that is a project attribute.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "geometries3D": {
            "type": "array",
            "description": "The 3D geometry of each element, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "bodies": {
                                "type": "array",
                                "description": "The solid bodies of the element and of its subelements.",
                                "items": {
                                    "$ref": "#/Body3D"
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "bodies"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "geometries3D"
    ]
}
            },{
                "name": "GetElementConnections",
                "version": "1.8.0",
                "description": "Gets the connections among the given elements: each pair of touching elements once, with the polygons of the surface where they touch, in world coordinates.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to search connections among; only connections between two of them are returned."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "connections": {
                    "type": "array",
                    "description": "The connected pairs of the given elements, each pair once.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "elementId1": {
                                "$ref": "#/ElementId"
                            },
                            "elementId2": {
                                "$ref": "#/ElementId"
                            },
                            "polygons": {
                                "type": "array",
                                "description": "The polygons of the surface where the two elements touch, in world coordinates; the last point of a polygon repeats its first.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "coordinates": {
                                            "type": "array",
                                            "items": {
                                                "$ref": "#/Coordinate3D"
                                            }
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "coordinates"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId1",
                            "elementId2",
                            "polygons"
                        ]
                    }
                },
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "Whether each input element was found and taken into the search, in the order of the input."
                }
            },
            "additionalProperties": false,
            "required": [
                "connections",
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetBodyMaterialsOfElements",
                "version": "1.8.0",
                "description": "Gets the building material of each body of the 3D model of the given elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "bodyMaterials": {
                    "type": "array",
                    "description": "One item per input element, in the order of the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "bodies": {
                                        "type": "array",
                                        "description": "The bodies of the element's 3D model, one per skin of a composite structure; empty when the element has no 3D model.",
                                        "items": {
                                            "type": "object",
                                            "properties": {
                                                "bodyIndex": {
                                                    "type": "integer",
                                                    "description": "The index of the body in the element, from 0."
                                                },
                                                "buildingMaterialId": {
                                                    "$ref": "#/AttributeId",
                                                    "description": "The building material of the body; left out when it is not among the project's attributes."
                                                },
                                                "buildingMaterialName": {
                                                    "type": "string",
                                                    "description": "The name of the building material; left out together with buildingMaterialId."
                                                }
                                            },
                                            "required": [
                                                "bodyIndex"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "bodies"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "bodyMaterials"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCutPolygonsOfElements",
                "version": "1.8.0",
                "description": "Cuts each body of the 3D model of the given elements with a plane and returns, for each body, its building material, the area of the cut surface and its polygons (outline and holes) in 2D coordinates of the plane.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        },
        "cutPlane": {
            "type": "object",
            "description": "The cutting plane; the axes should be unit vectors perpendicular to each other, axisZ being the normal of the plane.",
            "properties": {
                "basePoint": {
                    "$ref": "#/Coordinate3D",
                    "description": "A point of the plane, the origin of the returned 2D coordinates."
                },
                "axisX": {
                    "$ref": "#/Coordinate3D",
                    "description": "The direction of the x axis of the returned 2D coordinates."
                },
                "axisY": {
                    "$ref": "#/Coordinate3D",
                    "description": "The direction of the y axis of the returned 2D coordinates."
                },
                "axisZ": {
                    "$ref": "#/Coordinate3D",
                    "description": "The normal of the plane."
                }
            },
            "additionalProperties": false,
            "required": [
                "basePoint",
                "axisX",
                "axisY",
                "axisZ"
            ]
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "cutPlane"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "cutPolygons": {
                    "type": "array",
                    "description": "One item per input element, in the order of the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "bodies": {
                                        "type": "array",
                                        "description": "The bodies of the element's 3D model, one per skin of a composite structure; empty when the element has no 3D model.",
                                        "items": {
                                            "type": "object",
                                            "properties": {
                                                "bodyIndex": {
                                                    "type": "integer",
                                                    "description": "The index of the body in the element, from 0."
                                                },
                                                "buildingMaterialId": {
                                                    "$ref": "#/AttributeId",
                                                    "description": "The building material of the body; left out when it is not among the project's attributes."
                                                },
                                                "buildingMaterialName": {
                                                    "type": "string",
                                                    "description": "The name of the building material; left out together with buildingMaterialId."
                                                },
                                                "area": {
                                                    "type": "number",
                                                    "description": "The area of the cut surface of the body; 0 when the plane does not cut it."
                                                },
                                                "polygons": {
                                                    "type": "array",
                                                    "description": "The polygons of the cut surface in 2D coordinates of the plane; empty when the plane does not cut the body.",
                                                    "items": {
                                                        "type": "object",
                                                        "properties": {
                                                            "polygonOutline": {
                                                                "type": "array",
                                                                "description": "The vertices of the outline, each once.",
                                                                "items": {
                                                                    "$ref": "#/Coordinate2D"
                                                                }
                                                            },
                                                            "holes": {
                                                                "$ref": "#/Holes2D"
                                                            }
                                                        },
                                                        "additionalProperties": false,
                                                        "required": [
                                                            "polygonOutline",
                                                            "holes"
                                                        ]
                                                    }
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "bodyIndex",
                                                "area",
                                                "polygons"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "bodies"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "cutPolygons"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementAtCoordinate",
                "version": "1.7.3",
                "description": "Finds the element of the given polygonal type (for example Slab, Roof, Mesh, Zone or Hatch) at a coordinate of the floor plan of the current database, the way a click there would.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementType": {
            "$ref": "#/ElementType",
            "description": "The type of the element to look for. Only polygonal element types can be searched, for example Slab, Roof, Mesh, Zone or Hatch."
        },
        "coordinate": {
            "$ref": "#/Coordinate2D",
            "description": "The point to search at, in the project's coordinates, on the floor plan of the current database."
        },
        "z": {
            "type": "number",
            "description": "Optional. The elevation of the search point, handed to Archicad together with the coordinate. Default is 0; without z a point 1 mm higher is also tried, so an element whose top is at 0 (for example a slab at the story level) is found."
        },
        "filters": {
            "type": "array",
            "description": "Optional. Only an element passing every given filter is found (the same values as FilterElements accepts).",
            "items": {
                "$ref": "#/ElementFilter"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "elementType",
        "coordinate"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "found": {
                    "type": "boolean",
                    "description": "True when an element of the given type was found at the coordinate."
                },
                "elementId": {
                    "$ref": "#/ElementId",
                    "description": "The identifier of the found element. Absent when nothing was found."
                }
            },
            "additionalProperties": false,
            "required": [
                "found"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetSkylightHolePolygons",
                "version": "1.8.0",
                "description": "Gets the polygon of the hole each given Skylight cuts into its host Roof or Shell: the outline and any holes of it as 2D coordinates.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The Skylights."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "skylightHolePolygons": {
                    "type": "array",
                    "description": "The hole polygon of each Skylight, aligned with the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "polygonOutline": {
                                        "type": "array",
                                        "description": "The outline of the hole in plan; a curved edge is given by its end points, the closing vertex is not repeated.",
                                        "items": {
                                            "$ref": "#/Coordinate2D"
                                        },
                                        "minItems": 3
                                    },
                                    "holes": {
                                        "$ref": "#/Holes2D",
                                        "description": "Further contours of the hole polygon."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "polygonOutline",
                                    "holes"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "skylightHolePolygons"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetVisibleSkinStatus",
                "version": "1.8.0",
                "description": "Checks whether elements have a visible skin in a given Partial Structure Display mode (EntireStructure, CoreOnly, WithoutFinishes or StructureOnly), e.g. a finish-only slab has none in CoreOnly.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements, each given by its elementId."
        },
        "structureDisplay": {
            "type": "string",
            "description": "The Partial Structure Display mode to check the elements in; the current window is not changed.",
            "enum": [
                "EntireStructure",
                "CoreOnly",
                "WithoutFinishes",
                "StructureOnly"
            ]
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "structureDisplay"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "visibleSkinStatuses": {
                    "type": "array",
                    "description": "Whether each element has a visible skin in the mode, aligned with the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "hasVisibleSkin": {
                                        "type": "boolean",
                                        "description": "True when at least one skin of the element is shown in the mode."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "hasVisibleSkin"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "visibleSkinStatuses"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetCurtainWallAbsoluteBottoms",
                "version": "1.8.0",
                "description": "Gets the absolute bottom level of curtain walls or their subelements (segments, frames, panels, junctions, accessories).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "absoluteBottoms": {
            "type": "array",
            "description": "The absolute bottom of each element, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "absoluteBottom": {
                                "type": "number",
                                "description": "The absolute bottom level of the curtain wall or its subelement, as returned by ACAPI_CurtainWall_GetCWAbsoluteBottom."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "absoluteBottom"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "absoluteBottoms"
    ]
}
            },{
                "name": "GetQuantitiesOfElements",
                "version": "1.7.2",
                "description": "Gets the quantities of the given elements calculated by Archicad (volumes, surfaces, lengths etc.), together with the volume and projected area per building material (one item per skin of composite and complex profile elements, one item for basic elements).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose quantities are calculated: Walls, Columns, Beams, Slabs, Roofs, Shells, Morphs, Zones, Column segments and Beam segments."
        },
        "minOpeningSize": {
            "type": "number",
            "minimum": 0,
            "description": "The minimum opening size in square meters: smaller openings are not subtracted in the conditional values (Archicad uses it for walls only). 0 when absent."
        },
        "calculateInOneCall": {
            "type": "boolean",
            "description": "Whether one Archicad call calculates all the elements instead of one call per element. False when absent."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "quantitiesOfElements": {
                    "type": "array",
                    "description": "The quantities of each element, aligned with the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "type": {
                                        "$ref": "#/ElementType",
                                        "description": "The type of the element."
                                    },
                                    "quantities": {
                                        "$ref": "#/ElementQuantities"
                                    },
                                    "composites": {
                                        "type": "array",
                                        "description": "One item per skin: one per skin of a composite or complex profile element, one for a basic element, none for Zones and Morphs.",
                                        "items": {
                                            "type": "object",
                                            "description": "One skin of the element as Archicad reports it.",
                                            "properties": {
                                                "buildingMaterialId": {
                                                    "$ref": "#/AttributeIdArrayItem",
                                                    "description": "The building material of the skin; the null guid when none is found."
                                                },
                                                "volume": {
                                                    "type": "number",
                                                    "description": "The net volume of the skin in cubic meters."
                                                },
                                                "projectedArea": {
                                                    "type": "number",
                                                    "description": "The projected area of the skin in square meters."
                                                },
                                                "isCore": {
                                                    "type": "boolean",
                                                    "description": "Whether the skin is a core skin."
                                                },
                                                "isFinish": {
                                                    "type": "boolean",
                                                    "description": "Whether the skin is a finish skin."
                                                },
                                                "subElementId": {
                                                    "$ref": "#/ElementId",
                                                    "description": "The subelement (such as a column or beam segment) the skin belongs to."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "buildingMaterialId",
                                                "volume",
                                                "projectedArea",
                                                "isCore",
                                                "isFinish"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "type",
                                    "quantities",
                                    "composites"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "quantitiesOfElements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "TriangulatePolygonsOfElements",
                "version": "1.7.3",
                "description": "Triangulates the plan polygon of the given elements, holes excluded, as Archicad does it: the outline of a Slab, Zone, Hatch or Mesh and the polygon of a Roof.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements, each given by its elementId."
        },
        "convex": {
            "type": "boolean",
            "description": "True: decompose every face of the element's own 3D bodies into convex polygons instead of triangulating its plan polygon. Optional, false by default."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "triangulations": {
                    "type": "array",
                    "description": "The triangles or convex polygons of each element, aligned with the input.",
                    "items": {
                        "oneOf": [
                            {
                                "oneOf": [
                                    {
                                        "type": "object",
                                        "properties": {
                                            "triangles": {
                                                "type": "array",
                                                "description": "The triangles of the plan polygon, holes excluded.",
                                                "items": {
                                                    "type": "object",
                                                    "properties": {
                                                        "vertices": {
                                                            "type": "array",
                                                            "items": {
                                                                "$ref": "#/Coordinate2D"
                                                            },
                                                            "minItems": 3,
                                                            "maxItems": 3,
                                                            "description": "The three corners of the triangle in project coordinates."
                                                        }
                                                    },
                                                    "additionalProperties": false,
                                                    "required": [
                                                        "vertices"
                                                    ]
                                                }
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "triangles"
                                        ]
                                    },
                                    {
                                        "type": "object",
                                        "properties": {
                                            "convexPolygons": {
                                                "type": "array",
                                                "description": "The convex parts of the faces of the element's own 3D bodies, in body, face and part order.",
                                                "items": {
                                                    "type": "object",
                                                    "properties": {
                                                        "vertices": {
                                                            "type": "array",
                                                            "items": {
                                                                "$ref": "#/Coordinate3D"
                                                            },
                                                            "minItems": 3,
                                                            "description": "The corners of the convex part in project coordinates."
                                                        }
                                                    },
                                                    "additionalProperties": false,
                                                    "required": [
                                                        "vertices"
                                                    ]
                                                }
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "convexPolygons"
                                        ]
                                    }
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "triangulations"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetTextureCoordinates",
                "version": "1.8.0",
                "description": "Gets the texture coordinates (u, v) of the faces of the 3D model of the given elements: per solid body, per face, at the first vertex of the face.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "textureCoordinates": {
            "type": "array",
            "description": "The texture coordinates of each element, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "bodies": {
                                "type": "array",
                                "description": "The bodies of the element's own 3D model, or an error per body.",
                                "items": {
                                    "oneOf": [
                                        {
                                            "type": "object",
                                            "properties": {
                                                "polygons": {
                                                    "type": "array",
                                                    "description": "The texture sample of each face of the body, or an error.",
                                                    "items": {
                                                        "oneOf": [
                                                            {
                                                                "type": "object",
                                                                "description": "The first vertex of the face, the texture sample, and its texture coordinates.",
                                                                "properties": {
                                                                    "point": {
                                                                        "$ref": "#/Coordinate3D",
                                                                        "description": "The first vertex of the face in project coordinates."
                                                                    },
                                                                    "u": {
                                                                        "type": "number",
                                                                        "description": "The u texture coordinate."
                                                                    },
                                                                    "v": {
                                                                        "type": "number",
                                                                        "description": "The v texture coordinate."
                                                                    }
                                                                },
                                                                "additionalProperties": false,
                                                                "required": [
                                                                    "point",
                                                                    "u",
                                                                    "v"
                                                                ]
                                                            },
                                                            {
                                                                "$ref": "#/ErrorItem"
                                                            }
                                                        ]
                                                    }
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "polygons"
                                            ]
                                        },
                                        {
                                            "$ref": "#/ErrorItem"
                                        }
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "bodies"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "textureCoordinates"
    ]
}
            },{
                "name": "GetSurfaceTypesOfElements",
                "version": "1.8.0",
                "description": "Gets the surface type of every polygon of the 3D model of the given elements, as ACAPI_Polygon_PolygonId2SurfaceType returns it: for each element its polygons with their body index, polygon index, polygon id and the numeric API_SurfaceTypeID value.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "surfaceTypes": {
                    "type": "array",
                    "description": "One item per input element, in the order of the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "polygons": {
                                        "type": "array",
                                        "description": "Every polygon of every body of the element's 3D model, body by body; empty when the element has no 3D model.",
                                        "items": {
                                            "type": "object",
                                            "properties": {
                                                "bodyIndex": {
                                                    "type": "integer",
                                                    "description": "The index of the body in the element, from 0."
                                                },
                                                "polygonIndex": {
                                                    "type": "integer",
                                                    "description": "The index of the polygon in its body, from 0."
                                                },
                                                "polygonId": {
                                                    "type": "integer",
                                                    "description": "The identifier of the polygon in the 3D model."
                                                },
                                                "surfaceType": {
                                                    "type": "integer",
                                                    "description": "The numeric API_SurfaceTypeID value of the polygon."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "bodyIndex",
                                                "polygonIndex",
                                                "polygonId",
                                                "surfaceType"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "polygons"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "surfaceTypes"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "Get3DModelCounts",
                "version": "1.8.0",
                "description": "Gets the number of components of each type (bodies, polygons, polygon edges, edges, vertices, normal vectors, materials and lights) in the 3D model Archicad currently holds, as ACAPI_ModelAccess_GetNum counts them.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "counts": {
            "type": "array",
            "description": "The count of each component type, in the order Body, Pgon, Pedg, Edge, Vert, Vect, Umat, Lght, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "componentType": {
                                "type": "string",
                                "enum": [
                                    "Body",
                                    "Pgon",
                                    "Pedg",
                                    "Edge",
                                    "Vert",
                                    "Vect",
                                    "Umat",
                                    "Lght"
                                ],
                                "description": "The component type."
                            },
                            "count": {
                                "type": "integer",
                                "description": "The number of components of the type."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "componentType",
                            "count"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "counts"
    ]
}
            },{
                "name": "GetSurfaceQuantitiesOfElements",
                "version": "1.7.3",
                "description": "Gets the exposed surface areas of the given elements calculated by Archicad: for each element one item per surface attribute and building material pair with the area that is not covered by the covering elements (for example the wall area behind a slab is taken off the wall's surface).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose surfaces are measured."
        },
        "coverElements": {
            "$ref": "#/Elements",
            "description": "The covering elements; when absent every wall, column, beam, slab, roof, shell, morph, mesh, stair and curtain wall of the project covers; an empty list covers nothing."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "surfaceQuantitiesOfElements": {
                    "type": "array",
                    "description": "The surfaces of each element, aligned with the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "surfaces": {
                                        "type": "array",
                                        "description": "One item per surface and building material pair, in Archicad's order.",
                                        "items": {
                                            "type": "object",
                                            "description": "One surface attribute and building material pair of the element.",
                                            "properties": {
                                                "surfaceId": {
                                                    "$ref": "#/AttributeIdArrayItem",
                                                    "description": "The surface attribute; absent when the surface is not a project attribute."
                                                },
                                                "buildingMaterialId": {
                                                    "$ref": "#/AttributeIdArrayItem",
                                                    "description": "The building material of the part of the element the surface belongs to; the null guid when none is found."
                                                },
                                                "exposedArea": {
                                                    "type": "number",
                                                    "description": "The area of the surface in square meters that no covering element covers."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "buildingMaterialId",
                                                "exposedArea"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "surfaces"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "surfaceQuantitiesOfElements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetSubelementsOfHierarchicalElements",
                "version": "1.0.6",
                "description": "Gets the subelements of the given hierarchical elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The hierarchical elements."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "subelements": {
            "type": "array",
            "description": "The subelements of each given element, or an error, in the order of the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "description": "Subelements grouped by type.",
                        "properties": {
                            "cWallSegments": {
                                "$ref": "#/Elements",
                                "description": "The segments of a Curtain Wall."
                            },
                            "cWallFrames": {
                                "$ref": "#/Elements",
                                "description": "The frames of a Curtain Wall."
                            },
                            "cWallPanels": {
                                "$ref": "#/Elements",
                                "description": "The panels of a Curtain Wall."
                            },
                            "cWallJunctions": {
                                "$ref": "#/Elements",
                                "description": "The junctions of a Curtain Wall."
                            },
                            "cWallAccessories": {
                                "$ref": "#/Elements",
                                "description": "The accessories of a Curtain Wall."
                            },
                            "stairRisers": {
                                "$ref": "#/Elements",
                                "description": "The risers of a Stair."
                            },
                            "stairTreads": {
                                "$ref": "#/Elements",
                                "description": "The treads of a Stair."
                            },
                            "stairStructures": {
                                "$ref": "#/Elements",
                                "description": "The structures of a Stair."
                            },
                            "railingNodes": {
                                "$ref": "#/Elements",
                                "description": "The nodes of a Railing."
                            },
                            "railingSegments": {
                                "$ref": "#/Elements",
                                "description": "The segments of a Railing."
                            },
                            "railingPosts": {
                                "$ref": "#/Elements",
                                "description": "The posts of a Railing."
                            },
                            "railingRailEnds": {
                                "$ref": "#/Elements",
                                "description": "The rail ends of a Railing."
                            },
                            "railingRailConnections": {
                                "$ref": "#/Elements",
                                "description": "The rail connections of a Railing."
                            },
                            "railingHandrailEnds": {
                                "$ref": "#/Elements",
                                "description": "The handrail ends of a Railing."
                            },
                            "railingHandrailConnections": {
                                "$ref": "#/Elements",
                                "description": "The handrail connections of a Railing."
                            },
                            "railingToprailEnds": {
                                "$ref": "#/Elements",
                                "description": "The toprail ends of a Railing."
                            },
                            "railingToprailConnections": {
                                "$ref": "#/Elements",
                                "description": "The toprail connections of a Railing."
                            },
                            "railingRails": {
                                "$ref": "#/Elements",
                                "description": "The rails of a Railing."
                            },
                            "railingToprails": {
                                "$ref": "#/Elements",
                                "description": "The toprails of a Railing."
                            },
                            "railingHandrails": {
                                "$ref": "#/Elements",
                                "description": "The handrails of a Railing."
                            },
                            "railingPatterns": {
                                "$ref": "#/Elements",
                                "description": "The patterns of a Railing."
                            },
                            "railingInnerPosts": {
                                "$ref": "#/Elements",
                                "description": "The inner posts of a Railing."
                            },
                            "railingPanels": {
                                "$ref": "#/Elements",
                                "description": "The panels of a Railing."
                            },
                            "railingBalusterSets": {
                                "$ref": "#/Elements",
                                "description": "The baluster sets of a Railing."
                            },
                            "railingBalusters": {
                                "$ref": "#/Elements",
                                "description": "The balusters of a Railing."
                            },
                            "beamSegments": {
                                "$ref": "#/Elements",
                                "description": "The segments of a Beam."
                            },
                            "columnSegments": {
                                "$ref": "#/Elements",
                                "description": "The segments of a Column."
                            },
                            "externalSubelements": {
                                "$ref": "#/Elements",
                                "description": "The subelements of an external hierarchical element (for example an MEP element or an element of another add-on). Available from Archicad 28."
                            }
                        },
                        "additionalProperties": false,
                        "required": []
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "subelements"
    ]
}
            },{
                "name": "GetHierarchicalElementOwners",
                "version": "1.7.3",
                "description": "Gets the owner of each given element in its hierarchical element: the root (e.g. the Curtain Wall, Stair or Railing of a frame, tread or post) or the immediate parent.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose owners are looked up, e.g. Curtain Wall frames or panels, Stair treads or Railing posts."
        },
        "ownerMode": {
            "type": "string",
            "enum": [
                "root",
                "parent"
            ],
            "description": "root (default): the root of the hierarchical element tree, e.g. the Curtain Wall, Stair or Railing. parent: the immediate parent, which may itself be a subelement."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "owners": {
            "type": "array",
            "description": "The owner of each element, aligned with the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "ownerElementId": {
                                "$ref": "#/ElementId",
                                "description": "The owner element. For a main element (e.g. a Curtain Wall) or an element that is not part of a hierarchical element, Archicad returns the input element itself."
                            },
                            "hierarchicalElementType": {
                                "type": "string",
                                "enum": [
                                    "MainElement",
                                    "ChildElement",
                                    "SingleElement"
                                ],
                                "description": "The classification of the input element (not of its owner): MainElement is the main element of a hierarchical element (e.g. a Curtain Wall, Stair or Railing), ChildElement is a subelement of one (e.g. a frame or a tread), SingleElement is not part of a hierarchical element."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "ownerElementId",
                            "hierarchicalElementType"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "owners"
    ]
}
            },{
                "name": "EditHierarchicalElement",
                "version": "1.8.0",
                "description": "Opens the given hierarchical element (Curtain Wall, Stair, Railing, Beam or Column) in its hierarchical 3D editing mode, as the Edit button of the element does.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementId": {
            "$ref": "#/ElementId",
            "description": "The hierarchical element (Curtain Wall, Stair, Railing, Beam or Column) to open in hierarchical editing mode."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementId"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "FinishHierarchicalEditing",
                "version": "1.8.0",
                "description": "Finishes the current hierarchical editing mode (Curtain Wall, Stair, Railing, Beam or Column): accept true keeps the changes (OK), accept false discards them (Cancel).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "accept": {
            "type": "boolean",
            "description": "True to accept the changes made in the hierarchical editing mode (OK), false to discard them (Cancel)."
        }
    },
    "additionalProperties": false,
    "required": [
        "accept"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetConnectedElements",
                "version": "1.1.4",
                "description": "Gets the elements hosted by (connected to) the given owner elements, filtered to the given element type: for example the Windows or Doors of a Wall, the frames, panels, junctions and accessories of a Curtain Wall, the risers, treads and structures of a Stair, or the posts, rails and panels of a Railing.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The owner (host) elements whose connected elements are collected, e.g. Walls, Curtain Walls, Stairs or Railings."
        },
        "connectedElementType": {
            "$ref": "#/ElementType",
            "description": "The type of the connected elements to collect, e.g. Window or Door for a Wall owner, or a subelement type of a Curtain Wall, Stair or Railing owner."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "connectedElementType"
    ]
},
                "outputScheme": {
    "$ref": "#/ConnectedElementsOrError"
}
            },{
                "name": "GetElementsInDrawOrder",
                "version": "1.7.3",
                "description": "Returns the identifier of every element of the current database, or of the given databases, in Archicad's drawing order (the order set by Bring to Front and Send to Back), as ACAPI_DrawOrder_DrawOrderGetNext walks it. A section element is answered as the model element it was generated from, each model element once per database.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementType": {
            "$ref": "#/ElementType",
            "description": "Only elements of this type are listed."
        },
        "filters": {
            "type": "array",
            "description": "Every element listed passes all of these filters.",
            "items": {
                "$ref": "#/ElementFilter"
            },
            "minItems": 1
        },
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases to list, one after the other; when omitted or empty, the current database."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ElementsWithExecutionResultsOrError"
}
            },{
                "name": "GetDrawingPrimitivesOfElements",
                "version": "1.8.0",
                "description": "Returns the 2D drawing primitives (points, lines, arcs, texts, polylines, triangles, polygons, pictures) Archicad draws each given floor plan element from, in drawing order, as ACAPI_DrawingPrimitive_ShapePrimsExt decomposes it on every story and unclipped.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
  "oneOf": [
   {
    "type": "object",
    "properties": {
        "drawingPrimitivesOfElements": {
            "type": "array",
            "description": "The drawing primitives of each element, in the order of the input elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "primitives": {
                                "type": "array",
                                "description": "The primitives in the order Archicad draws them. The Ctrl_* items mark the beginning and the end of sub-parts (hatch borders, hatch lines, texts, curtain wall panels, ...).",
                                "items": {
    "type": "object",
    "properties": {
        "type": {
            "type": "string",
            "description": "The API_PrimTypeID name without its API_Prim prefix and ID suffix.",
            "enum": [
                "Point", "Line", "Arc", "Text", "PLine", "Tri", "Poly", "Pict",
                "Ctrl_Beg", "Ctrl_HatchBorderBeg", "Ctrl_HatchBorderEnd", "Ctrl_HatchLinesBeg", "Ctrl_HatchLinesEnd",
                "Ctrl_HoledimLinesBeg", "Ctrl_HoledimLinesEnd", "Ctrl_ArrowBeg", "Ctrl_ArrowEnd", "Ctrl_ElementRef",
                "Ctrl_End", "Ctrl_PlacedBorderBeg", "Ctrl_PlacedBorderEnd", "Ctrl_TextBeg", "Ctrl_TextEnd",
                "Ctrl_CWallPanelBeg", "Ctrl_CWallPanelEnd", "Ctrl_BackgroundFillBeg", "Ctrl_BackgroundFillEnd",
                "Ctrl_FrameBeg", "Ctrl_FrameEnd", "Unknown"
            ]
        },
        "layer": {
            "$ref": "#/AttributeIdArrayItem",
            "description": "The layer of the element."
        },
        "pen": {
            "type": "integer",
            "description": "The pen index of the primitive."
        },
        "drwIndex": {
            "type": "integer"
        },
        "renovationStatus": {
            "type": "string",
            "enum": [ "Undefined", "Existing", "New", "Demolished" ]
        },
        "loc": {
            "$ref": "#/Coordinate2D",
            "description": "Point: the location. Text: the left baseline position."
        },
        "lineType": {
            "$ref": "#/AttributeIdArrayItem",
            "description": "Line, Arc, PLine, Tri and Poly: the line type."
        },
        "determination": {
            "type": "integer",
            "description": "How the type of the line or fill is determined (origin, inner line, contour line)."
        },
        "penWeight": {
            "type": "number"
        },
        "c1": {
            "$ref": "#/Coordinate2D"
        },
        "c2": {
            "$ref": "#/Coordinate2D"
        },
        "solid": {
            "type": "boolean"
        },
        "whole": {
            "type": "boolean"
        },
        "reflected": {
            "type": "boolean",
            "description": "The arc goes clockwise."
        },
        "orig": {
            "$ref": "#/Coordinate2D"
        },
        "r": {
            "type": "number"
        },
        "begAng": {
            "type": "number"
        },
        "endAng": {
            "type": "number"
        },
        "angle": {
            "type": "number"
        },
        "ratio": {
            "type": "number"
        },
        "font": {
            "type": "integer"
        },
        "faceBits": {
            "type": "integer",
            "minimum": 0,
            "maximum": 65535
        },
        "effectBits": {
            "type": "integer"
        },
        "anchor": {
            "type": "string"
        },
        "just": {
            "type": "string"
        },
        "heightMM": {
            "type": "number"
        },
        "widthMM": {
            "type": "number"
        },
        "widthFactor": {
            "type": "number"
        },
        "charSpaceFactor": {
            "type": "number"
        },
        "text": {
            "type": "string",
            "description": "Text: the content."
        },
        "drawSegmentMode": {
            "type": "integer"
        },
        "nCoords": {
            "type": "integer"
        },
        "nSubPolys": {
            "type": "integer"
        },
        "nArcs": {
            "type": "integer",
            "description": "The number of curved segments. Their geometry is not returned."
        },
        "coordinates": {
            "type": "array",
            "description": "PLine: the vertices. Tri: the three corners.",
            "items": {
                "$ref": "#/Coordinate2D"
            }
        },
        "useRgb": {
            "type": "boolean"
        },
        "fillPen": {
            "type": "integer"
        },
        "rgbColor": {
            "type": "object",
            "properties": {
                "red": {
                    "type": "number"
                },
                "green": {
                    "type": "number"
                },
                "blue": {
                    "type": "number"
                }
            },
            "additionalProperties": false,
            "required": [ "red", "green", "blue" ]
        },
        "polygons": {
            "type": "array",
            "description": "Poly: the sub polygons, the first one is the outline, the others are holes.",
            "items": {
                "type": "object",
                "properties": {
                    "coordinates": {
                        "type": "array",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [ "coordinates" ]
            }
        },
        "rotAngle": {
            "type": "number"
        },
        "destBox": {
            "type": "object",
            "description": "Pict: the bounding box of the picture.",
            "properties": {
                "xMin": {
                    "type": "number"
                },
                "yMin": {
                    "type": "number"
                },
                "xMax": {
                    "type": "number"
                },
                "yMax": {
                    "type": "number"
                }
            },
            "additionalProperties": false,
            "required": [ "xMin", "yMin", "xMax", "yMax" ]
        },
        "hatchBorder": {
            "type": "object",
            "description": "Ctrl_HatchBorderBeg and Ctrl_HatchLinesBeg: the fill that follows.",
            "properties": {
                "doFrame": {
                    "type": "boolean"
                },
                "fill": {
                    "$ref": "#/AttributeIdArrayItem"
                },
                "fillPen": {
                    "type": "integer"
                },
                "fillbkgPen": {
                    "type": "integer"
                },
                "determination": {
                    "type": "integer"
                }
            },
            "additionalProperties": false,
            "required": [ "doFrame", "fillPen", "fillbkgPen", "determination" ]
        }
    },
    "additionalProperties": false,
    "required": [ "type", "pen", "drwIndex", "renovationStatus" ]
}
                            }
                        },
                        "additionalProperties": false,
                        "required": [ "primitives" ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [ "drawingPrimitivesOfElements" ]
   },
   {
    "$ref": "#/ErrorItem"
   }
  ]
}
            },{
                "name": "GetStoryControlPrimitives",
                "version": "1.8.0",
                "description": "Returns the 2D drawing primitives of the story levels (story lines and their markers) drawn in the given section, elevation or interior elevation database, as ACAPI_DrawingPrimitive_DrawStoryControl draws them, in the same format as GetDrawingPrimitivesOfElements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "databaseId": {
            "$ref": "#/DatabaseId",
            "description": "A section, elevation or interior elevation database, for example as GetDatabaseIdFromNavigatorItemId returns it."
        }
    },
    "additionalProperties": false,
    "required": [
        "databaseId"
    ]
},
                "outputScheme": {
  "oneOf": [
   {
    "type": "object",
    "properties": {
        "primitives": {
            "type": "array",
            "description": "The primitives of the story levels drawn in the database, in the order Archicad draws them. The Ctrl_* items mark the beginning and the end of sub-parts (texts, ...).",
            "items": {
    "type": "object",
    "properties": {
        "type": {
            "type": "string",
            "description": "The API_PrimTypeID name without its API_Prim prefix and ID suffix.",
            "enum": [
                "Point", "Line", "Arc", "Text", "PLine", "Tri", "Poly", "Pict",
                "Ctrl_Beg", "Ctrl_HatchBorderBeg", "Ctrl_HatchBorderEnd", "Ctrl_HatchLinesBeg", "Ctrl_HatchLinesEnd",
                "Ctrl_HoledimLinesBeg", "Ctrl_HoledimLinesEnd", "Ctrl_ArrowBeg", "Ctrl_ArrowEnd", "Ctrl_ElementRef",
                "Ctrl_End", "Ctrl_PlacedBorderBeg", "Ctrl_PlacedBorderEnd", "Ctrl_TextBeg", "Ctrl_TextEnd",
                "Ctrl_CWallPanelBeg", "Ctrl_CWallPanelEnd", "Ctrl_BackgroundFillBeg", "Ctrl_BackgroundFillEnd",
                "Ctrl_FrameBeg", "Ctrl_FrameEnd", "Unknown"
            ]
        },
        "layer": {
            "$ref": "#/AttributeIdArrayItem",
            "description": "The layer of the element."
        },
        "pen": {
            "type": "integer",
            "description": "The pen index of the primitive."
        },
        "drwIndex": {
            "type": "integer"
        },
        "renovationStatus": {
            "type": "string",
            "enum": [ "Undefined", "Existing", "New", "Demolished" ]
        },
        "loc": {
            "$ref": "#/Coordinate2D",
            "description": "Point: the location. Text: the left baseline position."
        },
        "lineType": {
            "$ref": "#/AttributeIdArrayItem",
            "description": "Line, Arc, PLine, Tri and Poly: the line type."
        },
        "determination": {
            "type": "integer",
            "description": "How the type of the line or fill is determined (origin, inner line, contour line)."
        },
        "penWeight": {
            "type": "number"
        },
        "c1": {
            "$ref": "#/Coordinate2D"
        },
        "c2": {
            "$ref": "#/Coordinate2D"
        },
        "solid": {
            "type": "boolean"
        },
        "whole": {
            "type": "boolean"
        },
        "reflected": {
            "type": "boolean",
            "description": "The arc goes clockwise."
        },
        "orig": {
            "$ref": "#/Coordinate2D"
        },
        "r": {
            "type": "number"
        },
        "begAng": {
            "type": "number"
        },
        "endAng": {
            "type": "number"
        },
        "angle": {
            "type": "number"
        },
        "ratio": {
            "type": "number"
        },
        "font": {
            "type": "integer"
        },
        "faceBits": {
            "type": "integer",
            "minimum": 0,
            "maximum": 65535
        },
        "effectBits": {
            "type": "integer"
        },
        "anchor": {
            "type": "string"
        },
        "just": {
            "type": "string"
        },
        "heightMM": {
            "type": "number"
        },
        "widthMM": {
            "type": "number"
        },
        "widthFactor": {
            "type": "number"
        },
        "charSpaceFactor": {
            "type": "number"
        },
        "text": {
            "type": "string",
            "description": "Text: the content."
        },
        "drawSegmentMode": {
            "type": "integer"
        },
        "nCoords": {
            "type": "integer"
        },
        "nSubPolys": {
            "type": "integer"
        },
        "nArcs": {
            "type": "integer",
            "description": "The number of curved segments. Their geometry is not returned."
        },
        "coordinates": {
            "type": "array",
            "description": "PLine: the vertices. Tri: the three corners.",
            "items": {
                "$ref": "#/Coordinate2D"
            }
        },
        "useRgb": {
            "type": "boolean"
        },
        "fillPen": {
            "type": "integer"
        },
        "rgbColor": {
            "type": "object",
            "properties": {
                "red": {
                    "type": "number"
                },
                "green": {
                    "type": "number"
                },
                "blue": {
                    "type": "number"
                }
            },
            "additionalProperties": false,
            "required": [ "red", "green", "blue" ]
        },
        "polygons": {
            "type": "array",
            "description": "Poly: the sub polygons, the first one is the outline, the others are holes.",
            "items": {
                "type": "object",
                "properties": {
                    "coordinates": {
                        "type": "array",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [ "coordinates" ]
            }
        },
        "rotAngle": {
            "type": "number"
        },
        "destBox": {
            "type": "object",
            "description": "Pict: the bounding box of the picture.",
            "properties": {
                "xMin": {
                    "type": "number"
                },
                "yMin": {
                    "type": "number"
                },
                "xMax": {
                    "type": "number"
                },
                "yMax": {
                    "type": "number"
                }
            },
            "additionalProperties": false,
            "required": [ "xMin", "yMin", "xMax", "yMax" ]
        },
        "hatchBorder": {
            "type": "object",
            "description": "Ctrl_HatchBorderBeg and Ctrl_HatchLinesBeg: the fill that follows.",
            "properties": {
                "doFrame": {
                    "type": "boolean"
                },
                "fill": {
                    "$ref": "#/AttributeIdArrayItem"
                },
                "fillPen": {
                    "type": "integer"
                },
                "fillbkgPen": {
                    "type": "integer"
                },
                "determination": {
                    "type": "integer"
                }
            },
            "additionalProperties": false,
            "required": [ "doFrame", "fillPen", "fillbkgPen", "determination" ]
        }
    },
    "additionalProperties": false,
    "required": [ "type", "pen", "drwIndex", "renovationStatus" ]
}
        }
    },
    "additionalProperties": false,
    "required": [ "primitives" ]
   },
   {
    "$ref": "#/ErrorItem"
   }
  ]
}
            },{
                "name": "GetSectionElements",
                "version": "1.5.8",
                "description": "Gets the elements drawn in the given section, elevation or interior elevation databases, each with the owner element it was generated from. Without databases it lists the current database.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases to list, one after the other; when omitted or empty, the current database."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "sectionElements": {
                    "type": "array",
                    "description": "The section elements of the databases, database after database.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "sectionElementId": {
                                "$ref": "#/ElementId",
                                "description": "The section element."
                            },
                            "ownerElementId": {
                                "$ref": "#/ElementId",
                                "description": "The model element that the section element was generated from."
                            },
                            "ownerElementType": {
                                "$ref": "#/ElementType",
                                "description": "The type of the owner element; absent when the owner cannot be read."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "sectionElementId",
                            "ownerElementId"
                        ]
                    }
                },
                "executionResultForDatabases": {
                    "$ref": "#/ExecutionResults",
                    "description": "One execution result per requested database, in the order of databases."
                }
            },
            "additionalProperties": false,
            "required": [
                "sectionElements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetRelationsOfElements",
                "version": "1.5.7",
                "description": "Gets the type-specific relations of the given elements: endpoint and reference line connections of walls, beams and beam segments, boundary elements and boundary sections of zones, the zones on the two sides of windows, doors, skylights and curtain wall panels, and the zones connected to roofs and shells.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose relations are read."
        },
        "otherElementType": {
            "$ref": "#/ElementType",
            "description": "Optional filter: only relations to elements of this type are returned."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "relations": {
                    "type": "array",
                    "description": "Type-specific relations of each element, aligned with the input.",
                    "items": {
                        "$ref": "#/ElementRelationsOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "relations"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "LinkElements",
                "version": "1.7.3",
                "description": "Creates persistent links between pairs of elements, each from one element to another, with an optional integer flags value per link.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "links": {
            "type": "array",
            "description": "The links to create, each from one element to another.",
            "items": {
                "$ref": "#/ElementLinkData"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "links"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per link, aligned with the input."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UnlinkElements",
                "version": "1.7.3",
                "description": "Removes the links created by LinkElements between the given pairs of elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "links": {
            "type": "array",
            "description": "The links to remove, each from one element to another.",
            "items": {
                "$ref": "#/ElementLinkReference"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "links"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per link, aligned with the input."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetLinksOfElements",
                "version": "1.7.3",
                "description": "Gets the links created by LinkElements that start from the given elements: the linked element and the flags of each link.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose outgoing links are returned."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "linksOfElements": {
            "type": "array",
            "description": "The links starting from each element, aligned with the input.",
            "items": {
                "$ref": "#/ElementLinksOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "linksOfElements"
    ]
}
            },{
                "name": "GetZoneBoundaries",
                "version": "1.2.3",
                "description": "Gets the boundaries of the given Zones (connected elements, neighbour zones, etc.).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "zoneElementId": {
            "$ref": "#/ElementId",
            "description": "The identifier of a single Zone. Prefer the zones array: querying many Zones in one call is much faster than one call per Zone."
        },
        "zones": {
            "$ref": "#/Elements",
            "description": "A list of Zones. Only one of zoneElementId and zones can be given."
        }
    },
    "additionalProperties": false,
    "required": []
},
                "outputScheme": {
    "type": "object",
    "oneOf": [
        {
            "$ref": "#/ZoneBoundariesOrError"
        },
        {
            "$ref": "#/ZoneBoundariesOfZonesWrapper"
        }
    ]
}
            },{
                "name": "GetZoneReductions",
                "version": "1.7.3",
                "description": "Gets the area reductions of the given Zones, as the Zone Stamp's area calculation uses them: the polygons of the Zone covered by Walls, Columns, reducing Fills, sloping Roofs and low ceilings, each with its type, the percentage it is reduced by, its area and its outline with holes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "A list of Zones."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "reductionsOfZones": {
            "type": "array",
            "description": "The area reductions of each Zone, aligned with the input array of elements, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "reductions": {
                                "type": "array",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "type": {
                                            "type": "string",
                                            "enum": [
                                                "Rest",
                                                "Wall",
                                                "Column",
                                                "Hatch",
                                                "Gable",
                                                "Unknown"
                                            ],
                                            "description": "The kind of element or fill the reduction comes from."
                                        },
                                        "percent": {
                                            "type": "integer",
                                            "description": "The percentage by which the polygon reduces the Zone area."
                                        },
                                        "area": {
                                            "type": "number",
                                            "description": "The area of the polygon in square meters."
                                        },
                                        "holes": {
                                            "$ref": "#/Holes2D"
                                        },
                                        "polygonOutline": {
                                            "type": "array",
                                            "description": "The outline of the polygon; its last coordinate repeats its first.",
                                            "items": {
                                                "$ref": "#/Coordinate2D"
                                            }
                                        },
                                        "polygonArcs": {
                                            "type": "array",
                                            "description": "The arcs of the outline, indices counting from 0 in polygonOutline. Absent when the outline has no arc.",
                                            "items": {
                                                "$ref": "#/PolyArc"
                                            }
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "type",
                                        "percent",
                                        "area",
                                        "polygonOutline",
                                        "holes"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "reductions"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "reductionsOfZones"
    ]
}
            },{
                "name": "GetPropertyObjectsOfElements",
                "version": "1.8.0",
                "description": "Gets the property objects of the given elements: the library parts of the old listing system (used by projects migrated from older Archicad versions) linked to each element by criteria or individually, with the library part's index (the same as the index returned by GetAvailableLibraryParts), name and guid. The output is aligned with the input array of elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "propertyObjectsOfElements": {
            "type": "array",
            "description": "The property objects of each element, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "propertyObjects": {
                                "type": "array",
                                "description": "The property objects of the element, in Archicad's order.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "libraryPartIndex": {
                                            "type": "integer",
                                            "description": "The property object's library part index (the same as the index returned by GetAvailableLibraryParts)."
                                        },
                                        "name": {
                                            "type": "string",
                                            "description": "The library part's name; absent when the library part cannot be read."
                                        },
                                        "guid": {
                                            "type": "string",
                                            "description": "The main guid of the library part's unique id; absent when the library part cannot be read."
                                        },
                                        "isIndividuallyAssigned": {
                                            "type": "boolean",
                                            "description": "True when assigned to the element individually, false when linked by criteria."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "libraryPartIndex",
                                        "isIndividuallyAssigned"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "propertyObjects"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyObjectsOfElements"
    ]
}
            },{
                "name": "GetDescriptorsOfElements",
                "version": "1.8.0",
                "description": "Gets the descriptors of the given elements: the listing descriptors in the property objects of each element, with the library part that declares them (index, name and guid), their listing database set and index, and their status (Normal, Deleted or Local). The output is aligned with the input array of elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "descriptorsOfElements": {
            "type": "array",
            "description": "The descriptors of each element, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "descriptors": {
                                "type": "array",
                                "description": "The descriptors in the property objects of the element.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "libraryPartIndex": {
                                            "type": "integer",
                                            "description": "The library part index of the property object that declares the descriptor."
                                        },
                                        "name": {
                                            "type": "string",
                                            "description": "The library part's name; absent when the library part cannot be read."
                                        },
                                        "guid": {
                                            "type": "string",
                                            "description": "The main guid of the library part's unique id; absent when the library part cannot be read."
                                        },
                                        "setIndex": {
                                            "type": "integer",
                                            "description": "The index of the listing database set of the descriptor. Meaningful only when status is Normal."
                                        },
                                        "index": {
                                            "type": "integer",
                                            "description": "The index of the descriptor in the listing database set when status is Normal, in the library part when status is Local."
                                        },
                                        "status": {
                                            "type": "string",
                                            "enum": [
                                                "Normal",
                                                "Deleted",
                                                "Local",
                                                "Unknown"
                                            ],
                                            "description": "The status of the descriptor."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "libraryPartIndex",
                                        "setIndex",
                                        "index",
                                        "status"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "descriptors"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "descriptorsOfElements"
    ]
}
            },{
                "name": "GetLinkedPropertyObjectsOfElements",
                "version": "1.8.0",
                "description": "Gets how property objects (the library parts of the old listing system) are linked to the given elements, or to the element defaults of the given element types: whether the property objects matching their criteria are linked, which of them match, and which one is assigned individually, each with the library part's index (the same as the index returned by GetAvailableLibraryParts), name and guid. The output is aligned with the input array of elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "type": "array",
            "description": "Elements, or element types whose defaults are read.",
            "items": {
                "oneOf": [
                    {
                        "$ref": "#/ElementIdArrayItem"
                    },
                    {
                        "type": "object",
                        "properties": {
                            "elementType": {
                                "$ref": "#/ElementType",
                                "description": "Read the links of the element defaults of this type instead of an element."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementType"
                        ]
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "linkedPropertyObjectsOfElements": {
            "type": "array",
            "description": "The links of each element or element default, aligned with the input, or an error.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "linkByCriteria": {
                                "type": "boolean",
                                "description": "True when the property objects matching their criteria are linked to the element."
                            },
                            "individualLibraryPartIndex": {
                                "type": "integer",
                                "description": "The library part index of the individually assigned property object; 0 when none."
                            },
                            "individualLibraryPartName": {
                                "type": "string",
                                "description": "The name of the individually assigned library part; absent when there is none or it cannot be read."
                            },
                            "individualLibraryPartGuid": {
                                "type": "string",
                                "description": "The main guid of the individually assigned library part; absent when there is none or it cannot be read."
                            },
                            "criteriaPropertyObjects": {
                                "type": "array",
                                "description": "The linked property objects whose criteria match the element.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "libraryPartIndex": {
                                            "type": "integer",
                                            "description": "The property object's library part index (the same as the index returned by GetAvailableLibraryParts)."
                                        },
                                        "name": {
                                            "type": "string",
                                            "description": "The library part's name; absent when the library part cannot be read."
                                        },
                                        "guid": {
                                            "type": "string",
                                            "description": "The main guid of the library part's unique id; absent when the library part cannot be read."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "libraryPartIndex"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "linkByCriteria",
                            "individualLibraryPartIndex",
                            "criteriaPropertyObjects"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "linkedPropertyObjectsOfElements"
    ]
}
            },{
                "name": "SetLinkedPropertyObjectsOfElements",
                "version": "1.8.0",
                "description": "Sets how property objects (the library parts of the old listing system) are linked to the given elements, or to the element defaults of the given element types: whether the property objects matching their criteria are linked, and which one is assigned individually (0 removes the individual assignment). A link that is not given stays unchanged. All changes are made in one undoable step.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithLinkedPropertyObjects": {
            "type": "array",
            "description": "The elements or element types with the links to set.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId",
                                "description": "The element whose links are set."
                            },
                            "linkByCriteria": {
                                "type": "boolean",
                                "description": "Whether the property objects matching their criteria are linked."
                            },
                            "individualLibraryPartIndex": {
                                "type": "integer",
                                "minimum": 0,
                                "description": "0 removes the individually assigned property object."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId"
                        ]
                    },
                    {
                        "type": "object",
                        "properties": {
                            "elementType": {
                                "$ref": "#/ElementType",
                                "description": "Set the links of the element defaults of this type instead of an element."
                            },
                            "linkByCriteria": {
                                "type": "boolean",
                                "description": "Whether the property objects matching their criteria are linked."
                            },
                            "individualLibraryPartIndex": {
                                "type": "integer",
                                "minimum": 0,
                                "description": "0 removes the individually assigned property object."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementType"
                        ]
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithLinkedPropertyObjects"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UpdateZones",
                "version": "1.5.4",
                "description": "Updates all Zones (recalculates their geometry, updates their Zone Stamps and the connected elements).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "keepStampPosition": {
            "type": "boolean",
            "description": "Keep the position of the Zone Stamps. The default is true."
        },
        "undoTopTrim": {
            "type": "boolean",
            "description": "Undo the trimming of the top of the Zones. The default is false."
        },
        "undoBottomTrim": {
            "type": "boolean",
            "description": "Undo the trimming of the bottom of the Zones. The default is false."
        }
    },
    "additionalProperties": false,
    "required": []
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SetZoneLabelingSettings",
                "version": "1.7.3",
                "description": "Turns the automatic labeling of Zones on or off and selects the Label Favorite it places.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "automaticLabeling": {
            "type": "boolean",
            "description": "Turns the automatic labeling of Zones (placing a Label on each new Zone) on or off."
        },
        "favoriteName": {
            "type": "string",
            "description": "The name of the Label Favorite that is placed on each new Zone by the automatic labeling."
        }
    },
    "additionalProperties": false,
    "required": [],
    "minProperties": 1
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetZoneLabelingSettings",
                "version": "1.8.0",
                "description": "Returns whether the automatic labeling of Zones is on and the name of the Label Favorite it places.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "isAutomaticLabelingOn": {
            "type": "boolean",
            "description": "Whether the automatic labeling of Zones (placing a Label on each new Zone) is on."
        },
        "selectedFavoriteName": {
            "type": "string",
            "description": "The name of the Label Favorite that is placed on each new Zone. Missing when no Favorite is selected."
        }
    },
    "additionalProperties": false,
    "required": [
        "isAutomaticLabelingOn"
    ]
}
            },{
                "name": "GetCollisions",
                "version": "1.2.2",
                "description": "Detect collisions between the given two groups of elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsGroup1": {
            "$ref": "#/Elements"
        },
        "elementsGroup2": {
            "$ref": "#/Elements"
        },
        "settings": {
            "type": "object",
            "properties": {
                "volumeTolerance": {
                    "type": "number",
                    "description": "Intersection body volume greater then this value will be considered as a collision. Default value is 0.001."
                },
                "performSurfaceCheck": {
                    "type": "boolean",
                    "description": "Enables surface collision check. If disabled the surfaceTolerance value will be ignored. By default it's false."
                },
                "surfaceTolerance": {
                    "type": "number",
                    "description": "Intersection body surface area greater then this value will be considered as a collision. Default value is 0.001."
                }
            },
            "additionalProperties": false,
            "required": [
                "volumeTolerance",
                "performSurfaceCheck",
                "surfaceTolerance"
            ]
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsGroup1",
        "elementsGroup2"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "collisions": {
                    "type": "array",
                    "items": {
                        "type": "object",
                        "properties": {
                            "elementId1": {
                                "$ref": "#/ElementId"
                            },
                            "elementId2": {
                                "$ref": "#/ElementId"
                            },
                            "hasBodyCollision": {
                                "type": "boolean"
                            },
                            "hasClearanceCollision": {
                                "type": "boolean"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId1",
                            "elementId2",
                            "hasBodyCollision",
                            "hasClearanceCollision"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "collisions"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "HighlightElements",
                "version": "1.0.3",
                "description": "Highlights the elements given in the elements array. Each element gets its color from highlightedColors; the other elements can be colored with nonHighlightedColor and shown as wireframes in 3D (wireframe3D). An empty elements array removes the highlight.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to highlight. An empty array removes the highlight set before."
        },
        "highlightedColors": {
            "type": "array",
            "description": "One color per element, in the order of elements: [red, green, blue, alpha], each from 0 to 255.",
            "items": {
                "type": "array",
                "items": {
                    "type": "integer"
                },
                "minItems": 4,
                "maxItems": 4
            }
        },
        "wireframe3D": {
            "type": "boolean",
            "description": "Shows the elements that are not highlighted as wireframes in the 3D window."
        },
        "nonHighlightedColor": {
            "type": "array",
            "description": "The color of the elements that are not highlighted: [red, green, blue, alpha], each from 0 to 255. Ignored on Archicad 25.",
            "items": {
                "type": "integer"
            },
            "minItems": 4,
            "maxItems": 4
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "highlightedColors"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "MoveElements",
                "version": "1.0.2",
                "description": "Moves elements with a given vector.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithMoveVectors": {
            "type": "array",
            "description": "The elements with move vector pairs.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "moveVector": {
                        "type": "object",
                        "description": "Move vector of a 3D point.",
                        "properties": {
                            "x": {
                                "type": "number",
                                "description": "X value of the vector."
                            },
                            "y": {
                                "type": "number",
                                "description": "Y value of the vector."
                            },
                            "z": {
                                "type": "number",
                                "description": "Z value of the vector."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "x",
                            "y",
                            "z"
                        ]
                    },
                    "copy": {
                        "type": "boolean",
                        "description": "Optional parameter. If true, then a copy of the element will be moved. By default it's false."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "moveVector"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithMoveVectors"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "RotateElements",
                "version": "1.5.3",
                "description": "Rotates elements around a reference point.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithRotations": {
            "type": "array",
            "description": "The elements with rotation settings.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "rotation": {
                        "type": "object",
                        "description": "Rotation parameters for an element.",
                        "properties": {
                            "beginPoint": {
                                "$ref": "#/Coordinate2D",
                                "description": "Starting point of the rotation arc."
                            },
                            "endPoint": {
                                "$ref": "#/Coordinate2D",
                                "description": "End point of the rotation arc."
                            },
                            "origin": {
                                "$ref": "#/Coordinate2D",
                                "description": "Center of rotation."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "beginPoint",
                            "endPoint",
                            "origin"
                        ]
                    },
                    "copy": {
                        "type": "boolean",
                        "description": "Optional parameter. If true, a copy of the element is rotated. By default it's false."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "rotation"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithRotations"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "MirrorElements",
                "version": "1.7.3",
                "description": "Mirrors elements across an axis given by two points on the floor plan, optionally as a copy.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithMirrorAxes": {
            "type": "array",
            "description": "The elements with mirror axes.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "mirrorAxis": {
                        "type": "object",
                        "description": "The mirror axis: the line through two points on the floor plan.",
                        "properties": {
                            "beginPoint": {
                                "$ref": "#/Coordinate2D",
                                "description": "First point of the mirror axis."
                            },
                            "endPoint": {
                                "$ref": "#/Coordinate2D",
                                "description": "Second point of the mirror axis. Must differ from beginPoint."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "beginPoint",
                            "endPoint"
                        ]
                    },
                    "copy": {
                        "type": "boolean",
                        "description": "Optional parameter. If true, a mirrored copy of the element is created and the original is kept. By default it's false."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "mirrorAxis"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithMirrorAxes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteElements",
                "version": "1.2.1",
                "description": "Deletes elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to delete. The zones among them are deleted before all the others, so an automatic zone deleted together with its bounding elements is gone before its boundary is. Deleting the boundary of an automatic zone without the zone itself can open Archicad's modal 'No closed polygon found around the clicked point' dialog, which blocks the command until someone clicks it in Archicad."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "DeleteSelectedElements",
                "version": "1.7.3",
                "description": "Deletes the currently selected elements in one undo step, the same as pressing the Delete key.",
                "inputScheme": null,
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "LockElements",
                "version": "1.5.2",
                "description": "Locks the given elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "UnlockElements",
                "version": "1.5.2",
                "description": "Unlocks the given elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RefreshElements",
                "version": "1.8.0",
                "description": "Refreshes (rebuilds) the given elements, for example placed Objects, Windows and Doors that still show the old geometry after their library part's script or embedded file changed.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        },
        "force": {
            "type": "boolean",
            "description": "Forces the rebuild of GDL-based elements, which runs their parameter script. The default is false."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetGDLParametersOfElements",
                "version": "1.5.7",
                "description": "Gets all the GDL parameters (name, type, value) of the given elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "gdlParametersOfElements": {
            "type": "array",
            "description": "The GDL parameters of elements.",
            "items": {
                "oneOf": [
                    {
                        "$ref": "#/GDLParameterList"
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "gdlParametersOfElements"
    ]
}
            },{
                "name": "SetGDLParametersOfElements",
                "version": "1.5.7",
                "description": "Sets the given GDL parameters of the given elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithGDLParameters": {
            "type": "array",
            "description": "The elements with GDL parameters dictionary pairs.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "gdlParameters": {
                        "$ref": "#/SetGDLParameterArray"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "gdlParameters"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithGDLParameters"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per element of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetMarkerParametersOfElements",
                "version": "1.7.1",
                "description": "Gets the marker library part and the marker's GDL parameters (name, type, value) of the given Window and Door elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "markerParametersOfElements": {
            "type": "array",
            "description": "The marker of each given element, in the order of the input, or an error for an element that is not a window or a door.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "libPart": {
                                "$ref": "#/LibPartDetails",
                                "description": "The library part of the marker. Absent when it could not be read."
                            },
                            "parameters": {
                                "type": "array",
                                "description": "The GDL parameters of the marker.",
                                "items": {
                                    "$ref": "#/StoredGDLParameter"
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "parameters"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "markerParametersOfElements"
    ]
}
            },{
                "name": "SetMarkerParametersOfElements",
                "version": "1.7.1",
                "description": "Sets the given GDL parameters of the marker of the given Window and Door elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithMarkerParameters": {
            "type": "array",
            "description": "The elements with the marker parameters to change.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The window or door."
                    },
                    "markerParameters": {
                        "type": "array",
                        "description": "The marker parameters to change, each given by name or by index. The other marker parameters and the opening's own settings are left as they are.",
                        "items": {
                            "oneOf": [
                                {
                                    "type": "object",
                                    "properties": {
                                        "name": {
                                            "type": "string",
                                            "description": "The name of the marker parameter."
                                        },
                                        "value": {
                                            "description": "The new value of the marker parameter: a number for the numeric types (Integer, Length, Angle, RealNumber, PenColor, LineType, Material, FillPattern, BuildingMaterial, Profile, RGBColor, Intensity), a string for String and Title, true/false for Boolean and 'On'/'Off' for LightSwitch. Array parameters are not supported."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "name",
                                        "value"
                                    ]
                                },
                                {
                                    "type": "object",
                                    "properties": {
                                        "index": {
                                            "type": "integer",
                                            "description": "The index of the marker parameter, as GetMarkerParametersOfElements reports it."
                                        },
                                        "value": {
                                            "description": "The new value of the marker parameter, see the value given with a name."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "index",
                                        "value"
                                    ]
                                }
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "markerParameters"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithMarkerParameters"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetURLReferencesOfElements",
                "version": "1.8.0",
                "description": "Gets the web link (URL reference) of the given elements: a URL with a description, shown in Archicad in the element's settings under Element Information > Link.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose web link is returned."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "urlReferences": {
            "type": "array",
            "description": "The web link of each element, aligned with the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "url": {
                                "type": "string",
                                "description": "The URL."
                            },
                            "description": {
                                "type": "string",
                                "description": "The description of the link."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "url",
                            "description"
                        ],
                        "title": "URLReference"
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "urlReferences"
    ]
}
            },{
                "name": "SetURLReferencesOfElements",
                "version": "1.8.0",
                "description": "Sets the web link (URL reference) of the given elements: a URL with a description, shown in Archicad in the element's settings under Element Information > Link.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithURLReferences": {
            "type": "array",
            "description": "The elements and the web link to give each.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "url": {
                        "type": "string",
                        "description": "The URL, at most 511 bytes in UTF-8."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description of the link, at most 255 bytes in UTF-8; empty when omitted."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "url"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithURLReferences"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ChangeLibraryPartOfElements",
                "version": "1.8.0",
                "description": "Changes the library part of the given Object, Lamp, Window, Door, Skylight, Zone and symbol Label elements to another library part of the same type, given by name, index or guid, e.g. to replace missing library parts with ones from the loaded libraries.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementsWithLibraryPart": {
            "type": "array",
            "description": "The elements with the library part to change them to. Components of stairs and railings are not supported, even when they are reported as Objects.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The element."
                    },
                    "libraryPart": {
                        "type": "object",
                        "description": "The new library part, given by one of name, index or guid. It has to be a placeable library part of the element's type in the loaded libraries.",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The name of the library part, as GetAvailableLibraryParts returns it in documentName."
                            },
                            "index": {
                                "type": "integer",
                                "description": "The index of the library part, as GetAvailableLibraryParts returns it."
                            },
                            "guid": {
                                "type": "string",
                                "description": "The main guid of the library part, as GetAvailableLibraryParts returns it in guid."
                            }
                        },
                        "additionalProperties": false
                    },
                    "keepParameters": {
                        "type": "boolean",
                        "description": "Copies the values of the element's GDL parameters to the parameters of the new library part that have the same name, type and array dimensions; the other parameters get the new part's defaults. Default: true."
                    },
                    "keepSize": {
                        "type": "boolean",
                        "description": "Keeps the size (A and B) of the element; when false, the element gets the new part's default size. Default: true."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "libraryPart"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsWithLibraryPart"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetHotspotsOfElements",
                "version": "1.8.0",
                "description": "Gets the 2D hotspots of the given library part instances (Objects, Lamps, Windows, Doors, Skylights, Zones, Curtain Wall parts, etc.), e.g. to dimension to them.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "hotspotsOfElements": {
            "type": "array",
            "description": "The hotspots of the given library part instances, in the order of the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "hotspots": {
                                "type": "array",
                                "description": "The 2D hotspots of the placed library part instance, as Archicad returns them.",
                                "items": {
                                    "$ref": "#/Coordinate2D"
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "hotspots"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotspotsOfElements"
    ]
}
            },{
                "name": "RunParameterScriptOfElements",
                "version": "1.7.3",
                "description": "Runs the parameter script of the library part of the given elements (objects, lamps, windows, doors, etc.), so that parameter values that depend on other parameters are updated, e.g. after SetGDLParametersOfElements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateColumns",
                "version": "1.0.3",
                "description": "Creates Column elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "columnsData": {
            "type": "array",
            "description": "The columns to create, one answer entry each.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The index of an existing, unlocked layer.",
                        "minimum": 1
                    },
                    "coordinates": {
                        "type": "object",
                        "description": "The origin of the column; z is the absolute height of its bottom.",
                        "properties": {
                            "x": {
                                "type": "number",
                                "description": "X coordinate."
                            },
                            "y": {
                                "type": "number",
                                "description": "Y coordinate."
                            },
                            "z": {
                                "type": "number",
                                "description": "Absolute height of the column's bottom."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "x",
                            "y",
                            "z"
                        ]
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the column; it unlinks the column's top from the stories.",
                        "exclusiveMinimum": 0.0
                    },
                    "axisRotationAngle": {
                        "type": "number",
                        "description": "The rotation of the column around its axis, in radians."
                    },
                    "slantAngle": {
                        "type": "number",
                        "description": "The slant angle in radians; a non-zero angle also makes the column slanted unless isSlanted is given."
                    },
                    "isSlanted": {
                        "type": "boolean",
                        "description": "Whether the column is slanted."
                    },
                    "slantDirectionAngle": {
                        "type": "number",
                        "description": "The direction of the slant on the horizontal plane, in radians."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the cross-section of every segment.",
                        "exclusiveMinimum": 0.0
                    },
                    "depth": {
                        "type": "number",
                        "description": "The depth of the cross-section of every segment (rectangular columns).",
                        "exclusiveMinimum": 0.0
                    },
                    "coreAnchor": {
                        "$ref": "#/ColumnCoreAnchor",
                        "description": "The anchor of the column's core."
                    },
                    "circleBased": {
                        "type": "boolean",
                        "description": "Round (true) or rectangular cross-section of every segment; ignored when profileId is given."
                    },
                    "isWidthAndHeightLinked": {
                        "type": "boolean",
                        "description": "Keeps the width and the depth of every segment equal."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of the cross-section of every segment."
                    },
                    "profileId": {
                        "$ref": "#/AttributeId",
                        "description": "The custom profile of the cross-section of every segment."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The story of the new column; derived from the z coordinate when omitted.",
                        "minimum": -32768,
                        "maximum": 32767
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "columnsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateWalls",
                "version": "1.4.0",
                "description": "Creates Wall elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "wallsData": {
            "type": "array",
            "description": "The walls to create, each straight or curved between two points.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of a Wall favorite whose settings are applied first; with it only the two coordinates are needed."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The index of an existing, unlocked layer to put the element on.",
                        "minimum": 1,
                        "maximum": 2147483647
                    },
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start of the wall's reference line."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end of the wall's reference line."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story of the wall; when given, zCoordinate is the base level relative to it.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The base level of the wall: absolute when floorIndex is absent, relative to that story otherwise."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the wall; replaces the link of its top to a story.",
                        "exclusiveMinimum": 0.0
                    },
                    "thickness": {
                        "type": "number",
                        "description": "The thickness of the wall; only a basic wall takes it (send structureType Basic to make sure it applies).",
                        "exclusiveMinimum": 0.0
                    },
                    "offset": {
                        "type": "number",
                        "description": "The offset of the reference line."
                    },
                    "arcAngle": {
                        "type": "number",
                        "description": "The arc angle in radians; non-zero makes a curved wall on the chord from begCoordinate to endCoordinate."
                    },
                    "referenceLineLocation": {
                        "$ref": "#/WallReferenceLineLocation",
                        "description": "Where the reference line runs; the Core names only matter for a composite or profile wall."
                    },
                    "flipped": {
                        "type": "boolean",
                        "description": "Mirrors the wall to its reference line."
                    },
                    "structureType": {
                        "$ref": "#/WallStructureType",
                        "description": "The structure of the wall; without it and without an attribute id the structure of the favorite or the defaults is kept."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a basic wall."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a composite wall."
                    },
                    "profileId": {
                        "$ref": "#/AttributeId",
                        "description": "The profile of a profile wall."
                    },
                    "contourPen": {
                        "type": "integer",
                        "description": "The contour pen on the floor plan.",
                        "minimum": 1,
                        "maximum": 32767
                    },
                    "contourPen3D": {
                        "type": "integer",
                        "description": "The contour pen in 3D.",
                        "minimum": 1,
                        "maximum": 32767
                    },
                    "aboveViewLinePen": {
                        "type": "integer",
                        "description": "The pen of the overhead display.",
                        "minimum": 1,
                        "maximum": 32767
                    },
                    "contourLineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the contour."
                    },
                    "belowViewLineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the outlines-only floor plan display."
                    },
                    "aboveViewLineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the overhead display."
                    },
                    "displayOption": {
                        "$ref": "#/DisplayOption",
                        "description": "The floor plan display of the wall."
                    },
                    "viewDepthLimitation": {
                        "$ref": "#/ViewDepthLimitation",
                        "description": "The view depth limitation; matters only for a multi-story wall."
                    },
                    "useCompositePriority": {
                        "type": "boolean",
                        "description": "Takes the junction priority from the composite."
                    },
                    "linkToSettings": {
                        "$ref": "#/LinkToSettings",
                        "description": "The creation link; with newCreationMode true, homeStoryDifference overrides the home story."
                    },
                    "inheritEndSurface": {
                        "type": "boolean",
                        "description": "Inherits the end surface from the adjoining wall."
                    },
                    "alignTexture": {
                        "type": "boolean",
                        "description": "Aligns the texture to the wall's edges."
                    },
                    "polyCanChange": {
                        "type": "boolean",
                        "description": "Lets the corners of a polygonal wall change at L and T junctions."
                    },
                    "materialsChained": {
                        "type": "boolean",
                        "description": "Chains the surface materials."
                    },
                    "logHeight": {
                        "type": "number",
                        "description": "The log height of a log wall; 0 means a normal wall."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "begCoordinate",
                    "endCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "wallsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateBeams",
                "version": "1.4.0",
                "description": "Creates Beam elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "beamsData": {
            "type": "array",
            "description": "The beams to create, each between two points.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of a favorite whose settings are applied first; the given fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The index of an existing, unlocked layer to put the element on.",
                        "minimum": 1,
                        "maximum": 2147483647
                    },
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start of the beam's reference line."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end of the beam's reference line."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story of the beam; derived from zCoordinate when omitted.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The absolute level of the beam's reference line."
                    },
                    "offset": {
                        "type": "number",
                        "description": "The offset of the reference line."
                    },
                    "slantAngle": {
                        "type": "number",
                        "description": "The slant angle in radians; non-zero also makes the beam slanted unless isSlanted is given."
                    },
                    "isSlanted": {
                        "type": "boolean",
                        "description": "The explicit slanted state."
                    },
                    "profileAngle": {
                        "type": "number",
                        "description": "The rotation of the profile around the beam's center line, in radians."
                    },
                    "arcAngle": {
                        "type": "number",
                        "description": "The curve angle in plan, in radians; non-zero makes a beam curved in plan."
                    },
                    "verticalCurveHeight": {
                        "type": "number",
                        "description": "The rise of a vertical curve; non-zero makes a vertically curved beam and wins over arcAngle."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of every segment.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of every segment.",
                        "exclusiveMinimum": 0.0
                    },
                    "anchorPoint": {
                        "$ref": "#/BeamAnchorPoint",
                        "description": "The anchor point of the cross section."
                    },
                    "circleBased": {
                        "type": "boolean",
                        "description": "A circular cross section for every segment; ignored when profileId is given."
                    },
                    "isWidthAndHeightLinked": {
                        "type": "boolean",
                        "description": "Keeps width and height equal in every segment while true."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of every segment."
                    },
                    "profileId": {
                        "$ref": "#/AttributeId",
                        "description": "The profile of every segment; switches the segments to this profile."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "begCoordinate",
                    "endCoordinate",
                    "zCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "beamsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateStairs",
                "version": "1.5.0",
                "description": "Creates Stair elements based on the given baseline and parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "stairsData": {
            "type": "array",
            "description": "The stairs to create, each laid out along its baseline.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of a Stair favorite whose settings are applied first; the given fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "baseLinePoints": {
                        "type": "array",
                        "description": "The baseline of the stair: 2 points for a straight stair, 3 or more for L- or U-shaped stairs.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The absolute level of the stair's base."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story of the stair; derived from zCoordinate when omitted.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "totalHeight": {
                        "type": "number",
                        "description": "The total height of the stair.",
                        "exclusiveMinimum": 0.0
                    },
                    "flightWidth": {
                        "type": "number",
                        "description": "The width of the flights.",
                        "exclusiveMinimum": 0.0
                    },
                    "stepNum": {
                        "type": "integer",
                        "description": "The number of risers.",
                        "minimum": 1,
                        "maximum": 2147483647
                    },
                    "riserHeight": {
                        "type": "number",
                        "description": "The height of one riser.",
                        "exclusiveMinimum": 0.0
                    },
                    "treadDepth": {
                        "type": "number",
                        "description": "The depth of one tread (the going).",
                        "exclusiveMinimum": 0.0
                    },
                    "finishVisible": {
                        "type": "boolean",
                        "description": "False hides the tread and riser finishes, leaving only the structure."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "baseLinePoints",
                    "zCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "stairsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SolveStairBaseline",
                "version": "1.7.3",
                "description": "Runs the Archicad stair solver on the given Stair baselines and parameters without creating any element.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "stairsData": {
            "type": "array",
            "description": "The stairs to solve; fields not given come from the current Stair tool defaults.",
            "items": {
                "type": "object",
                "properties": {
                    "baseLinePoints": {
                        "type": "array",
                        "description": "The baseline of the stair: 2 points for a straight stair, 3 or more for L- or U-shaped stairs.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The absolute level of the stair's base."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story of the stair; derived from zCoordinate when omitted.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "totalHeight": {
                        "type": "number",
                        "description": "The total height of the stair.",
                        "exclusiveMinimum": 0.0
                    },
                    "flightWidth": {
                        "type": "number",
                        "description": "The width of the flights.",
                        "exclusiveMinimum": 0.0
                    },
                    "stepNum": {
                        "type": "integer",
                        "description": "The number of risers.",
                        "minimum": 1,
                        "maximum": 2147483647
                    },
                    "riserHeight": {
                        "type": "number",
                        "description": "The height of one riser.",
                        "exclusiveMinimum": 0.0
                    },
                    "treadDepth": {
                        "type": "number",
                        "description": "The depth of one tread (the going).",
                        "exclusiveMinimum": 0.0
                    },
                    "finishVisible": {
                        "type": "boolean",
                        "description": "False hides the tread and riser finishes, leaving only the structure."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "baseLinePoints",
                    "zCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "stairsData"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "solutions": {
            "type": "array",
            "description": "One entry per input item, in input order.",
            "items": {
                "oneOf": [
                    {
                        "$ref": "#/ErrorItem"
                    },
                    {
                        "type": "object",
                        "properties": {
                            "solution": {
                                "type": "string",
                                "description": "What the solver made of the baseline.",
                                "enum": [
                                    "Correct",
                                    "Solved",
                                    "NotSolved"
                                ]
                            },
                            "baseLinePoints": {
                                "type": "array",
                                "description": "The baseline after the solver ran.",
                                "items": {
                                    "$ref": "#/Coordinate2D"
                                }
                            },
                            "baseLineArcs": {
                                "type": "array",
                                "description": "The arcs of the baseline, with indices into baseLinePoints counted from 0; present only when the baseline has arcs.",
                                "items": {
                                    "$ref": "#/PolyArc"
                                }
                            },
                            "totalHeight": {
                                "type": "number",
                                "description": "The total height of the stair."
                            },
                            "flightWidth": {
                                "type": "number",
                                "description": "The width of the flights."
                            },
                            "stepNum": {
                                "type": "integer",
                                "description": "The number of risers."
                            },
                            "riserHeight": {
                                "type": "number",
                                "description": "The height of one riser."
                            },
                            "treadDepth": {
                                "type": "number",
                                "description": "The depth of one tread (the going)."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "solution",
                            "baseLinePoints",
                            "totalHeight",
                            "flightWidth",
                            "stepNum",
                            "riserHeight",
                            "treadDepth"
                        ]
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "solutions"
    ]
}
            },{
                "name": "CreateSlabs",
                "version": "1.0.3",
                "description": "Creates Slab elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "slabsData": {
            "type": "array",
            "description": "The slabs to create, one answer entry each.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The index of an existing, unlocked layer.",
                        "minimum": 1
                    },
                    "level": {
                        "type": "number",
                        "description": "The absolute height of the slab's reference plane."
                    },
                    "thickness": {
                        "type": "number",
                        "description": "The thickness of the slab; takes effect on a Basic slab only.",
                        "exclusiveMinimum": 0.0
                    },
                    "structureType": {
                        "$ref": "#/SlabStructureType",
                        "description": "The structure of the slab."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a Basic slab."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a Composite slab."
                    },
                    "referencePlaneLocation": {
                        "$ref": "#/SlabReferencePlaneLocation",
                        "description": "The plane of the slab that level gives."
                    },
                    "polygonCoordinates": {
                        "type": "array",
                        "description": "The outline of the slab; a last coordinate that repeats the first is dropped.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "polygonArcs": {
                        "type": "array",
                        "description": "The arcs of the outline.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    },
                    "holes": {
                        "$ref": "#/Holes2D",
                        "description": "The holes of the slab."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The story of the new slab; derived from level when omitted.",
                        "minimum": -32768,
                        "maximum": 32767
                    }
                },
                "additionalProperties": false,
                "required": [
                    "level",
                    "polygonCoordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "slabsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateWindows",
                "version": "1.4.0",
                "description": "Creates Window elements in host walls based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "windowsData": {
            "type": "array",
            "description": "The windows to place, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "ownerWallId": {
                        "$ref": "#/ElementId",
                        "description": "The straight or curved wall that hosts the window."
                    },
                    "centerOffset": {
                        "type": "number",
                        "description": "The position of the window along its wall, in meters.",
                        "minimum": 0.0
                    },
                    "sillHeight": {
                        "type": "number",
                        "description": "The sill height: the window's lower level in the wall."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the window.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the window.",
                        "exclusiveMinimum": 0.0
                    },
                    "reflected": {
                        "type": "boolean",
                        "description": "Mirrors the window."
                    },
                    "refSide": {
                        "type": "boolean",
                        "description": "Switches the reference side."
                    },
                    "oSide": {
                        "type": "boolean",
                        "description": "Switches the opening side."
                    },
                    "libraryPartName": {
                        "type": "string",
                        "description": "The name of a window library part to place instead of the one of the defaults or favorite (at most 255 characters). It is applied to the Window tool defaults, which keep it after the command."
                    },
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of an existing Window favorite, applied to the Window tool defaults before the creation; the defaults keep its settings after the command."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "ownerWallId",
                    "centerOffset"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "windowsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new window's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateDoors",
                "version": "1.4.0",
                "description": "Creates Door elements in host walls based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "doorsData": {
            "type": "array",
            "description": "The doors to place, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "ownerWallId": {
                        "$ref": "#/ElementId",
                        "description": "The straight or curved wall that hosts the door."
                    },
                    "centerOffset": {
                        "type": "number",
                        "description": "The position of the door along its wall, in meters.",
                        "minimum": 0.0
                    },
                    "sillHeight": {
                        "type": "number",
                        "description": "The sill height: the door's lower level in the wall."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the door.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the door.",
                        "exclusiveMinimum": 0.0
                    },
                    "reflected": {
                        "type": "boolean",
                        "description": "Mirrors the door."
                    },
                    "refSide": {
                        "type": "boolean",
                        "description": "Switches the reference side."
                    },
                    "oSide": {
                        "type": "boolean",
                        "description": "Switches the opening side."
                    },
                    "libraryPartName": {
                        "type": "string",
                        "description": "The name of a door library part to place instead of the one of the defaults or favorite (at most 255 characters). It is applied to the Door tool defaults, which keep it after the command."
                    },
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of an existing Door favorite, applied to the Door tool defaults before the creation; the defaults keep its settings after the command."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "ownerWallId",
                    "centerOffset"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "doorsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new door's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateOpenings",
                "version": "1.4.0",
                "description": "Creates Opening elements in the given host elements. Each opening is a width by height rectangle placed at its base point, with the Opening tool's settings otherwise (they are not changed); all items are created in one undoable step.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "openingsData": {
            "type": "array",
            "description": "The openings to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "ownerElementId": {
                        "$ref": "#/ElementId",
                        "description": "The element the opening is made in."
                    },
                    "basePoint": {
                        "$ref": "#/Coordinate3D",
                        "description": "The placement point, in meters."
                    },
                    "width": {
                        "type": "number",
                        "description": "The opening's width, in meters. Required.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The opening's height, in meters. Required.",
                        "exclusiveMinimum": 0.0
                    }
                },
                "additionalProperties": false,
                "required": [
                    "ownerElementId",
                    "basePoint"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openingsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new opening's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetOpeningDefault",
                "version": "1.7.3",
                "description": "Returns the settings of the Opening tool defaults: the extrusion parameters (as GetOpeningDetails returns them) and the floor plan parameters (as GetOpeningFloorPlanParameters returns them).",
                "inputScheme": {
    "type": "object",
    "properties": {},
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "extrusionParameters": {
                    "$ref": "#/OpeningExtrusionParameters",
                    "description": "The size and extrusion settings of the Opening tool."
                },
                "floorPlanParameters": {
                    "$ref": "#/OpeningFloorPlanParameters",
                    "description": "The floor plan settings of the Opening tool."
                }
            },
            "additionalProperties": false,
            "required": [
                "extrusionParameters",
                "floorPlanParameters"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetOpeningDefault",
                "version": "1.8.0",
                "description": "Changes the settings of the Opening tool defaults, with the names GetOpeningDefault returns. The settings left out are not changed; when a setting is refused, none of them change. No undoable step is made.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "extrusionParameters": {
            "$ref": "#/OpeningExtrusionParametersChange",
            "description": "The size and extrusion settings to change, with the names GetOpeningDefault returns. The ones left out are not changed."
        },
        "floorPlanParameters": {
            "$ref": "#/OpeningFloorPlanParametersChange",
            "description": "The floor plan settings to change, with the names GetOpeningDefault returns. The ones left out are not changed."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elementType": {
                    "$ref": "#/ElementType",
                    "description": "The type of the elements the changed settings are the defaults of."
                }
            },
            "additionalProperties": false,
            "required": [
                "elementType"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "PlaceOpenings",
                "version": "1.8.0",
                "description": "Places openings with the Opening tool settings at points of their parent elements. Each item may change the settings for its own opening with the names GetOpeningDefault returns; the tool's settings are not changed. Each placed opening is one undoable step.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "openingsData": {
            "type": "array",
            "description": "The openings to place, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "parentElementId": {
                        "$ref": "#/ElementId",
                        "description": "The element to place the opening in."
                    },
                    "point": {
                        "$ref": "#/Coordinate3D",
                        "description": "Where to place the opening. A point off the parent element's surface is moved to the closest point of the surface."
                    },
                    "extrusionParameters": {
                        "$ref": "#/OpeningExtrusionParametersChange",
                        "description": "The size and extrusion settings to change, with the names GetOpeningDefault returns. The ones left out are not changed."
                    },
                    "floorPlanParameters": {
                        "$ref": "#/OpeningFloorPlanParametersChange",
                        "description": "The floor plan settings to change, with the names GetOpeningDefault returns. The ones left out are not changed."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "parentElementId",
                    "point"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openingsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new opening's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetOpeningFloorPlanParameters",
                "version": "1.7.3",
                "description": "Returns the floor plan parameters of Opening elements: the floor plan display mode, the divided opening mode, the open edge style, the reference axis, the cut surface and outline lines, the cover fills and the cut and uncut symbols.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The Opening elements (made with the Opening tool) to read."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "openings": {
            "type": "array",
            "description": "The floor plan parameters of the openings, in the order of the given elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId",
                                "description": "The opening."
                            },
                            "floorPlanParameters": {
                                "$ref": "#/OpeningFloorPlanParameters"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId",
                            "floorPlanParameters"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openings"
    ]
}
            },{
                "name": "SetOpeningFloorPlanParameters",
                "version": "1.7.3",
                "description": "Changes the floor plan parameters of Opening elements returned by GetOpeningFloorPlanParameters, and sets or removes their cut and uncut symbols. Each opening is changed in an undoable step of its own.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "openingsWithFloorPlanParameters": {
            "type": "array",
            "description": "The openings to change, each with the floor plan parameters to set.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The Opening element to change."
                    },
                    "floorPlanParameters": {
                        "$ref": "#/OpeningFloorPlanParametersChange"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "floorPlanParameters"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openingsWithFloorPlanParameters"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per opening of the input, in the same order."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetOpeningSymbolParameters",
                "version": "1.8.0",
                "description": "Returns the GDL parameters of the cut and uncut floor plan symbols of Opening elements, in the format of GetGDLParametersOfElements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The Opening elements (made with the Opening tool) to read."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "openings": {
            "type": "array",
            "description": "The GDL parameters of the floor plan symbols of the openings, in the order of the given elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId"
                            },
                            "cutSymbolParameters": {
                                "type": "array",
                                "description": "The GDL parameters, in the format GetGDLParametersOfElements uses. Separators, titles and dictionary parameters have no value here and are left out.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "name": {
                                            "type": "string",
                                            "description": "The name of the parameter."
                                        },
                                        "type": {
                                            "type": "string",
                                            "enum": [
                                                "Integer",
                                                "Length",
                                                "Angle",
                                                "RealNumber",
                                                "LightSwitch",
                                                "RGBColor",
                                                "Intensity",
                                                "LineType",
                                                "Material",
                                                "FillPattern",
                                                "PenColor",
                                                "String",
                                                "Boolean",
                                                "BuildingMaterial",
                                                "Profile"
                                            ],
                                            "description": "The type of the parameter."
                                        },
                                        "dimension1": {
                                            "type": "integer",
                                            "description": "The 1st dimension of an array parameter."
                                        },
                                        "dimension2": {
                                            "type": "integer",
                                            "description": "The 2nd dimension of an array parameter, 1 for a one-dimensional array."
                                        },
                                        "value": {
                                            "description": "The value of the parameter as the parameter list holds it: a number, a boolean, a string, or 'On' or 'Off' for a LightSwitch. For an array parameter, a list of its dimension1 x dimension2 items, the first index outer."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "name",
                                        "type",
                                        "value"
                                    ]
                                }
                            },
                            "unCutSymbolParameters": {
                                "type": "array",
                                "description": "The GDL parameters, in the format GetGDLParametersOfElements uses. Separators, titles and dictionary parameters have no value here and are left out.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "name": {
                                            "type": "string",
                                            "description": "The name of the parameter."
                                        },
                                        "type": {
                                            "type": "string",
                                            "enum": [
                                                "Integer",
                                                "Length",
                                                "Angle",
                                                "RealNumber",
                                                "LightSwitch",
                                                "RGBColor",
                                                "Intensity",
                                                "LineType",
                                                "Material",
                                                "FillPattern",
                                                "PenColor",
                                                "String",
                                                "Boolean",
                                                "BuildingMaterial",
                                                "Profile"
                                            ],
                                            "description": "The type of the parameter."
                                        },
                                        "dimension1": {
                                            "type": "integer",
                                            "description": "The 1st dimension of an array parameter."
                                        },
                                        "dimension2": {
                                            "type": "integer",
                                            "description": "The 2nd dimension of an array parameter, 1 for a one-dimensional array."
                                        },
                                        "value": {
                                            "description": "The value of the parameter as the parameter list holds it: a number, a boolean, a string, or 'On' or 'Off' for a LightSwitch. For an array parameter, a list of its dimension1 x dimension2 items, the first index outer."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "name",
                                        "type",
                                        "value"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openings"
    ]
}
            },{
                "name": "SetOpeningSymbolParameters",
                "version": "1.8.0",
                "description": "Changes the GDL parameters of the cut and uncut floor plan symbols of Opening elements, in the format of SetGDLParametersOfElements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "type": "array",
            "description": "The openings with the symbol parameters to change.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "cutSymbolParameters": {
                        "type": "array",
                        "description": "The GDL parameters to change, by name, in the format SetGDLParametersOfElements uses. The parameters left out are not changed.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "name": {
                                    "type": "string",
                                    "description": "The name of the parameter."
                                },
                                "index1": {
                                    "type": "integer",
                                    "description": "The 1-based first index of the one item of an array parameter to change. Only with a single value."
                                },
                                "index2": {
                                    "type": "integer",
                                    "description": "The 1-based second index of the item to change, only together with index1. Defaults to 1."
                                },
                                "value": {
                                    "description": "The new value, in the format the parameter list was read in. For an array parameter without index1, a list of all of its items, flat (the first index outer) or as a list of rows; resizing an array is not supported."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "name",
                                "value"
                            ]
                        }
                    },
                    "unCutSymbolParameters": {
                        "type": "array",
                        "description": "The GDL parameters to change, by name, in the format SetGDLParametersOfElements uses. The parameters left out are not changed.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "name": {
                                    "type": "string",
                                    "description": "The name of the parameter."
                                },
                                "index1": {
                                    "type": "integer",
                                    "description": "The 1-based first index of the one item of an array parameter to change. Only with a single value."
                                },
                                "index2": {
                                    "type": "integer",
                                    "description": "The 1-based second index of the item to change, only together with index1. Defaults to 1."
                                },
                                "value": {
                                    "description": "The new value, in the format the parameter list was read in. For an array parameter without index1, a list of all of its items, flat (the first index outer) or as a list of rows; resizing an array is not supported."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "name",
                                "value"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetOpeningDetails",
                "version": "1.7.3",
                "description": "Returns the details of Opening elements: whether they exist, the parent element, the cut and connected elements, the geometry (anchor point, extrusion direction, axes, polygon) and the extrusion parameters (constraint, limit type, linked status, shape type, size, anchor, offsets, surface overrides). An element that is not an Opening gives an error item in its place.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The Opening elements (made with the Opening tool) to read."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "openings": {
            "type": "array",
            "description": "The details of the openings, in the order of the given elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId",
                                "description": "The opening's own id."
                            },
                            "exists": {
                                "type": "boolean",
                                "description": "Whether the opening still exists in the project."
                            },
                            "parentElementId": {
                                "$ref": "#/ElementId",
                                "description": "The element the opening was placed in. Left out when the opening has none."
                            },
                            "cutElements": {
                                "type": "array",
                                "description": "The elements the opening cuts.",
                                "items": {
                                    "$ref": "#/ElementIdArrayItem"
                                }
                            },
                            "connectedOpenings": {
                                "type": "array",
                                "description": "The openings Archicad reports as connected to this one. Left out when they cannot be read.",
                                "items": {
                                    "$ref": "#/ElementIdArrayItem"
                                }
                            },
                            "geometry": {
                                "type": "object",
                                "description": "The frame and the polygon of the opening.",
                                "properties": {
                                    "anchorPoint": {
                                        "$ref": "#/Coordinate3D",
                                        "description": "The anchor point of the opening in world coordinates."
                                    },
                                    "extrusionDirection": {
                                        "$ref": "#/Coordinate3D",
                                        "description": "The direction the opening is extruded in."
                                    },
                                    "xAxis": {
                                        "$ref": "#/Coordinate3D",
                                        "description": "The X axis of the plane of the opening's polygon."
                                    },
                                    "yAxis": {
                                        "$ref": "#/Coordinate3D",
                                        "description": "The Y axis of the plane of the opening's polygon."
                                    },
                                    "polygon": {
                                        "type": "array",
                                        "description": "The vertices of the opening's polygon, in the plane of xAxis and yAxis. Left out when the opening has no polygon.",
                                        "items": {
                                            "$ref": "#/Coordinate2D"
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "anchorPoint",
                                    "extrusionDirection",
                                    "xAxis",
                                    "yAxis"
                                ]
                            },
                            "extrusionParameters": {
                                "$ref": "#/OpeningExtrusionParameters"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId",
                            "exists",
                            "cutElements",
                            "geometry",
                            "extrusionParameters"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openings"
    ]
}
            },{
                "name": "SetOpeningDetails",
                "version": "1.7.3",
                "description": "Changes the details of Opening elements: the parent element, the cut elements, the polygon, a transformation of the geometry and the extrusion parameters (constraint, limit type, linked status, shape type, size, anchor, offsets, surface overrides) returned by GetOpeningDetails. Each opening changes in an undoable step of its own titled \"Set Opening Details\" and answers its own execution result.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "openingsWithDetails": {
            "type": "array",
            "description": "The Opening elements (made with the Opening tool) to change, each with the details to set. A detail that is left out stays as it is.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The opening to change."
                    },
                    "parentElementId": {
                        "$ref": "#/ElementId",
                        "description": "The new element the opening belongs to."
                    },
                    "addCutElements": {
                        "type": "array",
                        "description": "Elements the opening should cut as well.",
                        "items": {
                            "$ref": "#/ElementIdArrayItem"
                        }
                    },
                    "removeCutElements": {
                        "type": "array",
                        "description": "Elements the opening should no longer cut.",
                        "items": {
                            "$ref": "#/ElementIdArrayItem"
                        }
                    },
                    "polygon": {
                        "type": "array",
                        "description": "The new polygon of the opening, in the plane of the xAxis and yAxis returned by GetOpeningDetails.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "transformation": {
                        "type": "array",
                        "description": "A transformation applied to the opening's geometry: a 3x4 matrix of 12 numbers, row by row, the 4th, 8th and 12th numbers being the translation along X, Y and Z. For example [1,0,0,1, 0,1,0,0, 0,0,1,0] moves the opening by 1 along X.",
                        "items": {
                            "type": "number"
                        },
                        "minItems": 12,
                        "maxItems": 12
                    },
                    "extrusionParameters": {
                        "$ref": "#/OpeningExtrusionParametersChange"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openingsWithDetails"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per given opening, in the same order."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "CreateMorphs",
                "version": "1.4.0",
                "description": "Creates Morph elements from simple box definitions.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "morphsData": {
            "type": "array",
            "description": "The morphs to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "basePoint": {
                        "$ref": "#/Coordinate3D",
                        "description": "Where the morph's origin goes: the corner of a box, the origin of a body's vertices."
                    },
                    "size": {
                        "$ref": "#/Dimensions3D",
                        "description": "Builds a box of these extents along x, y and z. Give exactly one of 'size' and 'body'."
                    },
                    "body": {
                        "$ref": "#/MorphBody",
                        "description": "Builds arbitrary geometry. Give exactly one of 'size' and 'body'."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of the morph."
                    },
                    "xAxis": {
                        "$ref": "#/Coordinate3D",
                        "description": "The morph's x axis; give all three axes or none."
                    },
                    "yAxis": {
                        "$ref": "#/Coordinate3D",
                        "description": "The morph's y axis; give all three axes or none."
                    },
                    "zAxis": {
                        "$ref": "#/Coordinate3D",
                        "description": "The morph's z axis; give all three axes or none."
                    },
                    "surfaceId": {
                        "$ref": "#/AttributeId",
                        "description": "The surface of the whole morph; a box's faces take it too."
                    },
                    "topExpansion": {
                        "type": "number",
                        "description": "Only with 'size': moves the top rectangle outwards on all four sides by this amount, making a frustum; 0 gives a box.",
                        "minimum": 0.0
                    },
                    "castShadow": {
                        "type": "boolean",
                        "description": "Whether the morph casts shadows."
                    },
                    "receiveShadow": {
                        "type": "boolean",
                        "description": "Whether the morph receives shadows."
                    },
                    "isAutoOnStoryVisibility": {
                        "type": "boolean",
                        "description": "Whether the stories the morph is shown on follow from its extent."
                    },
                    "showContour": {
                        "$ref": "#/StoryVisibility",
                        "description": "The stories on which the morph's contour is shown."
                    },
                    "showFill": {
                        "$ref": "#/StoryVisibility",
                        "description": "The stories on which the morph's fill is shown."
                    },
                    "linkToSettings": {
                        "$ref": "#/LinkToSettings",
                        "description": "The morph's home story link."
                    },
                    "displayOption": {
                        "$ref": "#/DisplayOption",
                        "description": "How the floor plan shows the morph."
                    },
                    "viewDepthLimitation": {
                        "$ref": "#/ViewDepthLimitation",
                        "description": "How far the floor plan shows the morph."
                    },
                    "cutFillPen": {
                        "type": "integer",
                        "description": "The pen of the cut fill; overrides the building material's."
                    },
                    "cutFillBackgroundPen": {
                        "type": "integer",
                        "description": "The background pen of the cut fill; overrides the building material's."
                    },
                    "cutLineType": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of cut lines."
                    },
                    "cutLinePen": {
                        "type": "integer",
                        "description": "The pen of cut lines."
                    },
                    "uncutLineType": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of uncut lines."
                    },
                    "uncutLinePen": {
                        "type": "integer",
                        "description": "The pen of uncut lines."
                    },
                    "overheadLineType": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of overhead lines."
                    },
                    "overheadLinePen": {
                        "type": "integer",
                        "description": "The pen of overhead lines."
                    },
                    "useCoverFillType": {
                        "type": "boolean",
                        "description": "Whether the morph shows a cover fill."
                    },
                    "outlineContourDisplay": {
                        "type": "boolean",
                        "description": "Whether the outline contour is shown."
                    },
                    "coverFillType": {
                        "$ref": "#/AttributeId",
                        "description": "The fill of the cover fill."
                    },
                    "coverFillPen": {
                        "type": "integer",
                        "description": "The pen of the cover fill."
                    },
                    "coverFillBGPen": {
                        "type": "integer",
                        "description": "The background pen of the cover fill."
                    },
                    "use3DHatching": {
                        "type": "boolean",
                        "description": "Whether the cover fill follows the 3D hatching of the surfaces."
                    },
                    "useDistortedCoverFill": {
                        "type": "boolean",
                        "description": "Whether the cover fill is distorted."
                    },
                    "coverFillOrientation": {
                        "$ref": "#/CoverFillOrientation",
                        "description": "How the cover fill is laid on the morph."
                    },
                    "textureProjectionType": {
                        "$ref": "#/TextureProjectionType",
                        "description": "How textures are projected onto the morph."
                    },
                    "textureProjectionCoords": {
                        "type": "array",
                        "description": "The four points of the texture projection, in order.",
                        "items": {
                            "$ref": "#/Coordinate3D"
                        },
                        "minItems": 4,
                        "maxItems": 4
                    },
                    "level": {
                        "type": "number",
                        "description": "The morph's level."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story; without it the story follows from the z of 'basePoint'."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "basePoint"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "morphsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new morph's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateRoofs",
                "version": "1.4.0",
                "description": "Creates Roof elements based on footprint, level and roof profile data.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "roofsData": {
            "type": "array",
            "description": "The roofs to create, one answer entry each.",
            "items": {
                "type": "object",
                "properties": {
                    "level": {
                        "type": "number",
                        "description": "The absolute height of the roof's base; picks the story when floorIndex is absent."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The story of the new roof; derived from level when omitted.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "thickness": {
                        "type": "number",
                        "description": "The thickness of the roof; takes effect on a Basic roof only. Without structureType the roof keeps the structure of the roof defaults, which may be composite.",
                        "exclusiveMinimum": 0.0
                    },
                    "polygonCoordinates": {
                        "type": "array",
                        "description": "The footprint of the roof; a last coordinate that repeats the first is dropped.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "polygonArcs": {
                        "type": "array",
                        "description": "The arcs of the footprint.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    },
                    "holes": {
                        "$ref": "#/Holes2D",
                        "description": "The holes of the footprint."
                    },
                    "pivotLine": {
                        "$ref": "#/RoofPivotLine",
                        "description": "Makes a single-plane roof tilted along this line; without it the roof is multi-plane."
                    },
                    "angle": {
                        "type": "number",
                        "description": "The slope of a single-plane roof in radians; only with pivotLine. Without it the slope of the roof defaults stays.",
                        "exclusiveMinimum": 0.0
                    },
                    "eavesOverhang": {
                        "type": "number",
                        "description": "The eaves overhang of a multi-plane roof; only without pivotLine."
                    },
                    "levels": {
                        "type": "array",
                        "description": "The levels of a multi-plane roof, by non-decreasing height; only without pivotLine.",
                        "items": {
                            "$ref": "#/RoofLevel"
                        },
                        "minItems": 1,
                        "maxItems": 16
                    },
                    "structureType": {
                        "$ref": "#/RoofStructureType",
                        "description": "The structure of the roof."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a Basic roof."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a Composite roof."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "level",
                    "polygonCoordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "roofsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new roof's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateRailings",
                "version": "1.8.0",
                "description": "Creates Railing elements along a reference polyline.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "railingsData": {
            "type": "array",
            "description": "The railings to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "coordinates": {
                        "type": "array",
                        "description": "The reference line; each pair of consecutive points is one straight segment.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story; it is made active while the railing is created. The active story when omitted."
                    },
                    "bottomOffset": {
                        "type": "number",
                        "description": "The base level relative to the home story."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the railing's segments.",
                        "exclusiveMinimum": 0.0
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "railingsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateCurtainWalls",
                "version": "1.7.2",
                "description": "Creates Curtain Wall elements along a reference polyline with a column (primary) and row (secondary) pattern.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "curtainWallsData": {
            "type": "array",
            "description": "The curtain walls to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A Curtain Wall favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "coordinates": {
                        "type": "array",
                        "description": "The reference line; each pair of consecutive points is one straight segment.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The absolute level of the bottom; when omitted the base level of the favorite or the defaults is kept."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story; derived from zCoordinate when that is given, otherwise the story of the defaults.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the curtain wall.",
                        "exclusiveMinimum": 0.0
                    },
                    "primaryPattern": {
                        "$ref": "#/CurtainWallPattern",
                        "description": "The column sizes along a segment."
                    },
                    "secondaryPattern": {
                        "$ref": "#/CurtainWallPattern",
                        "description": "The row sizes from the bottom up."
                    },
                    "cells": {
                        "type": "array",
                        "description": "The panel and frame classes of cells of the pattern unit.",
                        "items": {
                            "$ref": "#/CurtainWallPatternCell"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "curtainWallsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateAssociativeDimensions",
                "version": "1.4.0",
                "description": "Creates associative linear dimensions from explicit witness point references.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "dimensionsData": {
            "type": "array",
            "description": "The dimensions to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of a Dimension favorite applied first, for example for the layer, line pen and markers; the tool defaults are left as they were."
                    },
                    "textHeight": {
                        "type": "number",
                        "description": "The height of the dimension texts in millimeters (paper size), applied to every witness point after the favorite."
                    },
                    "textPen": {
                        "type": "integer",
                        "description": "The pen index of the dimension texts, applied to every witness point after the favorite."
                    },
                    "referencePoint": {
                        "$ref": "#/Coordinate2D",
                        "description": "A point through which the dimension line runs."
                    },
                    "direction": {
                        "$ref": "#/Coordinate2D",
                        "description": "The direction of the dimension line; it must not be zero."
                    },
                    "floorIndex": {
                        "type": "number",
                        "description": "The story of the new dimension, truncated toward zero; without it the story of the first element point."
                    },
                    "witnessPoints": {
                        "type": "array",
                        "description": "The witness points in chain order.",
                        "items": {
                            "$ref": "#/AssociativeWitnessPoint"
                        },
                        "minItems": 2
                    }
                },
                "additionalProperties": false,
                "required": [
                    "referencePoint",
                    "direction",
                    "witnessPoints"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "dimensionsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new dimension's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateAssociativeDimensionsOnSection",
                "version": "1.4.0",
                "description": "Creates associative linear dimensions on section elements using common wall, slab, beam, column and opening presets.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "dimensionsData": {
            "type": "array",
            "description": "The dimensions to create, one answer entry each, in input order. Make the section or elevation window current first: the dimensions go into the current database.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of a Dimension favorite applied first, for example for the layer, line pen and markers; the favorite's text size, text pen and text frame do not reach the witness texts. The tool defaults are left as they were."
                    },
                    "textHeight": {
                        "type": "number",
                        "description": "The height of the dimension texts in millimeters (paper size), applied after the favorite; 0 or less keeps the defaults' height."
                    },
                    "textPen": {
                        "type": "integer",
                        "description": "The pen of the dimension texts, applied after the favorite; 0 or less keeps the defaults' pen."
                    },
                    "sectionElementId": {
                        "$ref": "#/ElementId",
                        "description": "The section element to dimension; give this or sectionElementIds, not both."
                    },
                    "sectionElementIds": {
                        "type": "array",
                        "description": "Several section elements whose preset points are merged into one continuous dimension chain, in this order.",
                        "items": {
                            "$ref": "#/ElementId"
                        },
                        "minItems": 1
                    },
                    "referencePoint": {
                        "$ref": "#/Coordinate2D",
                        "description": "A point through which the dimension line runs, in the section's own plane."
                    },
                    "preset": {
                        "type": "string",
                        "description": "Which points of each section element are measured.",
                        "enum": [
                            "WallCompositeFaces",
                            "WallSkinBorders",
                            "SlabCompositeFaces",
                            "SlabSkinBorders",
                            "BeamOrColumnRefLineEndPoints",
                            "BeamOrColumnBoundingBoxCorners",
                            "DoorWindowWallHoleCorners",
                            "DoorWindowModelHotspots"
                        ]
                    },
                    "direction": {
                        "$ref": "#/Coordinate2D",
                        "description": "The direction of the dimension line, used as given; by default the preset's: (0, 1) for the slab presets, (1, 2) for BeamOrColumnBoundingBoxCorners, (1, 0) for the others."
                    },
                    "skinBorderIndices": {
                        "type": "array",
                        "description": "The skin borders to measure with WallSkinBorders and SlabSkinBorders (0 is the reference-side face), in this order for every section element.",
                        "items": {
                            "type": "integer"
                        },
                        "minItems": 1
                    },
                    "beginPlane": {
                        "type": "boolean",
                        "description": "BeamOrColumnBoundingBoxCorners only: the box of the begin plane (true, the default) or of the end plane."
                    },
                    "totalSizePlane": {
                        "type": "boolean",
                        "description": "BeamOrColumnBoundingBoxCorners only: the box of the total size; default false."
                    },
                    "placeOnTop": {
                        "type": "boolean",
                        "description": "DoorWindowWallHoleCorners only: the corners placed on top; default false."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "referencePoint",
                    "preset"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "dimensionsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new dimension's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateWallThicknessDimensions",
                "version": "1.4.0",
                "description": "Creates associative wall thickness dimensions for the given walls.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "dimensionsData": {
            "type": "array",
            "description": "The dimensions to create, one per wall, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "The name of a Dimension favorite applied first, for example for the layer, line pen and markers; the tool defaults are left as they were."
                    },
                    "textHeight": {
                        "type": "number",
                        "description": "The height of the dimension texts in millimeters (paper size), applied to every witness point after the favorite."
                    },
                    "textPen": {
                        "type": "integer",
                        "description": "The pen index of the dimension texts, applied to every witness point after the favorite."
                    },
                    "wallId": {
                        "$ref": "#/ElementId",
                        "description": "The wall to measure."
                    },
                    "referencePoint": {
                        "$ref": "#/Coordinate2D",
                        "description": "A point through which the dimension line runs."
                    },
                    "direction": {
                        "$ref": "#/Coordinate2D",
                        "description": "The direction of the dimension line; it must not be zero."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "wallId",
                    "referencePoint",
                    "direction"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "dimensionsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors",
                    "description": "Per item the new dimension's id or an error, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetDimensionData",
                "version": "1.5.0",
                "description": "Gets witness point data (coordinates, measured values) from existing dimension chains.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "type": "array",
            "description": "The dimension elements.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "One dimension."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "dimensionsData": {
            "type": "array",
            "description": "Per item the dimension's data or an error, in input order.",
            "items": {
                "$ref": "#/DimensionDataOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "dimensionsData"
    ]
}
            },{
                "name": "GetOpeningTransformations",
                "version": "1.7.3",
                "description": "Gets the placement of Opening elements, Windows, Doors and Skylights without changing them: a global-to-local transformation matrix, its inverse, and the origin and axes in world coordinates derived from the inverse. Each element answers its entry or an error item.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The Opening elements, Windows, Doors and Skylights to read."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "openingTransformations": {
            "type": "array",
            "description": "The transformation of each given Opening, or an error, in the order of the input elements.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId",
                                "description": "The given element id."
                            },
                            "globalToLocal": {
                                "type": "array",
                                "description": "The global-to-local matrix (API_Tranmat), the inverse of localToGlobal: the 12 values of a 3x4 matrix, row by row, so x' = m[0]*x + m[1]*y + m[2]*z + m[3], y' = m[4]*x + ... + m[7], z' = m[8]*x + ... + m[11].",
                                "items": {
                                    "type": "number"
                                },
                                "minItems": 12,
                                "maxItems": 12
                            },
                            "localToGlobal": {
                                "type": "array",
                                "description": "The local-to-global matrix, in the same layout: the matrix ACAPI_Element_GetOpeningTransformation returns for a Window, Door or Skylight, or the one built from the geometry of an Opening element.",
                                "items": {
                                    "type": "number"
                                },
                                "minItems": 12,
                                "maxItems": 12
                            },
                            "origin": {
                                "$ref": "#/Coordinate3D",
                                "description": "The origin of the opening's local coordinate system in world coordinates, from localToGlobal. For an Opening element this is its anchor point."
                            },
                            "xAxis": {
                                "$ref": "#/Coordinate3D",
                                "description": "The local X axis in world coordinates, from localToGlobal."
                            },
                            "yAxis": {
                                "$ref": "#/Coordinate3D",
                                "description": "The local Y axis in world coordinates, from localToGlobal."
                            },
                            "zAxis": {
                                "$ref": "#/Coordinate3D",
                                "description": "The local Z axis in world coordinates, from localToGlobal. For an Opening element it is X × Y, which points against its extrusion direction."
                            },
                            "determinant": {
                                "type": "number",
                                "description": "The determinant of the 3x3 part of localToGlobal: 1, or -1 for a mirrored Window, Door or Skylight."
                            },
                            "isMirrored": {
                                "type": "boolean",
                                "description": "True when the matrix is left-handed (negative determinant), which Archicad returns for a mirrored opening."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId",
                            "globalToLocal",
                            "localToGlobal",
                            "origin",
                            "xAxis",
                            "yAxis",
                            "zAxis",
                            "determinant",
                            "isMirrored"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "openingTransformations"
    ]
}
            },{
                "name": "CreateZones",
                "version": "1.1.8",
                "description": "Creates Zone elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "zonesData": {
            "type": "array",
            "description": "The zones to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorIndex": {
                        "type": "number",
                        "description": "The story of the new zone; for an automatic zone, the story made active while it is found."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the zone; at most 255 characters are kept."
                    },
                    "numberStr": {
                        "type": "string",
                        "description": "The number of the zone; at most 31 characters are kept."
                    },
                    "categoryAttributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The zone category."
                    },
                    "stampPosition": {
                        "$ref": "#/Coordinate2D",
                        "description": "The origin of the zone stamp."
                    },
                    "stampAngle": {
                        "type": "number",
                        "description": "The rotation of the zone stamp, in radians."
                    },
                    "fixedStampAngle": {
                        "type": "boolean",
                        "description": "Whether the stamp angle stays fixed when the zone is rotated."
                    },
                    "contourLine": {
                        "$ref": "#/ZoneContourLine",
                        "description": "The contour line; fields left out keep the favorite's or the defaults' values."
                    },
                    "coverFill": {
                        "$ref": "#/ZoneCoverFill",
                        "description": "The cover fill; fields left out keep the favorite's or the defaults' values."
                    },
                    "height": {
                        "type": "number",
                        "description": "The explicit height of the zone; unlinks its top.",
                        "exclusiveMinimum": 0.0
                    },
                    "bottomOffset": {
                        "type": "number",
                        "description": "The base level relative to the home story."
                    },
                    "topOffset": {
                        "type": "number",
                        "description": "The offset of the top from the linked top story (with a non-zero top link only)."
                    },
                    "relativeTopStory": {
                        "type": "number",
                        "description": "The top link as a count of stories above the home story; 0 for an explicit height."
                    },
                    "floorThickness": {
                        "type": "number",
                        "description": "The thickness of the floor finish.",
                        "minimum": 0.0
                    },
                    "geometry": {
                        "$ref": "#/ZoneCreationGeometry",
                        "description": "The reference point of an automatic zone or the polygon of a manual one."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name",
                    "numberStr",
                    "geometry"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "zonesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreatePolylines",
                "version": "1.1.5",
                "description": "Creates Polyline elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "polylinesData": {
            "type": "array",
            "description": "The polylines to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new polyline; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new polyline; 0 or less keeps the layer of the tool defaults."
                    },
                    "linePenIndex": {
                        "type": "integer",
                        "description": "The pen of the polyline; 0 or less keeps the pen of the tool defaults."
                    },
                    "lineTypeIndex": {
                        "type": "integer",
                        "description": "The line type attribute index; 0 or less keeps the line type of the tool defaults."
                    },
                    "penWeightMm": {
                        "type": "number",
                        "description": "A pen weight in millimeters that overrides the pen's own."
                    },
                    "roomSeparator": {
                        "type": "boolean",
                        "description": "Whether the polyline is a zone boundary (default false)."
                    },
                    "coordinates": {
                        "type": "array",
                        "description": "The points of the open polyline, in order.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "arcs": {
                        "type": "array",
                        "description": "Arc segments; begIndex and endIndex count the coordinates from 0.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "polylinesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateLineElements",
                "version": "1.5.6",
                "description": "Creates Line elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "linesData": {
            "type": "array",
            "description": "The lines to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new line; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new line; 0 or less keeps the layer of the tool defaults."
                    },
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start point of the line."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end point of the line."
                    },
                    "roomSeparator": {
                        "type": "boolean",
                        "description": "Whether the line is a zone boundary (default false)."
                    },
                    "linePenIndex": {
                        "type": "integer",
                        "description": "The pen of the line."
                    },
                    "lineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the line."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "begCoordinate",
                    "endCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "linesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateArcs",
                "version": "1.5.6",
                "description": "Creates Arc elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "arcsData": {
            "type": "array",
            "description": "The arcs to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new arc; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new arc; 0 or less keeps the layer of the tool defaults."
                    },
                    "origin": {
                        "$ref": "#/Coordinate2D",
                        "description": "The center of the arc."
                    },
                    "radius": {
                        "type": "number",
                        "description": "The radius of the arc."
                    },
                    "begAngle": {
                        "type": "number",
                        "description": "The start angle of the arc, in radians."
                    },
                    "endAngle": {
                        "type": "number",
                        "description": "The end angle of the arc, in radians."
                    },
                    "roomSeparator": {
                        "type": "boolean",
                        "description": "Whether the line is a zone boundary (default false)."
                    },
                    "linePenIndex": {
                        "type": "integer",
                        "description": "The pen of the line."
                    },
                    "lineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the line."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "origin",
                    "radius",
                    "begAngle",
                    "endAngle"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "arcsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateCircles",
                "version": "1.5.6",
                "description": "Creates Circle elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "circlesData": {
            "type": "array",
            "description": "The circles to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new circle; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new circle; 0 or less keeps the layer of the tool defaults."
                    },
                    "origin": {
                        "$ref": "#/Coordinate2D",
                        "description": "The center of the circle."
                    },
                    "radius": {
                        "type": "number",
                        "description": "The radius of the circle."
                    },
                    "roomSeparator": {
                        "type": "boolean",
                        "description": "Whether the line is a zone boundary (default false)."
                    },
                    "linePenIndex": {
                        "type": "integer",
                        "description": "The pen of the line."
                    },
                    "lineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the line."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "origin",
                    "radius"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "circlesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateHotspots",
                "version": "1.5.6",
                "description": "Creates Hotspot elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hotspotsData": {
            "type": "array",
            "description": "The hotspots to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new hotspot; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new hotspot; 0 or less keeps the layer of the tool defaults."
                    },
                    "position": {
                        "$ref": "#/Coordinate2D",
                        "description": "The location of the hotspot."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the hotspot."
                    },
                    "penIndex": {
                        "type": "integer",
                        "description": "The pen of the hotspot."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "position"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hotspotsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateHatches",
                "version": "1.5.6",
                "description": "Creates Hatch elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hatchesData": {
            "type": "array",
            "description": "The hatches to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new hatch; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new hatch; 0 or less keeps the layer of the tool defaults."
                    },
                    "coordinates": {
                        "type": "array",
                        "description": "The outline of the hatch; the first point is not repeated at the end.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "arcs": {
                        "type": "array",
                        "description": "Arc segments of the outline; begIndex and endIndex count the outline's coordinates from 0.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    },
                    "holes": {
                        "$ref": "#/Holes2D",
                        "description": "The holes of the hatch, each a 'polygonOutline' with optional 'polygonArcs' whose indices count within the hole."
                    },
                    "contourPenIndex": {
                        "type": "integer",
                        "description": "The pen of the hatch's contour."
                    },
                    "fillPenIndex": {
                        "type": "integer",
                        "description": "The pen of the fill's foreground."
                    },
                    "fillBackgroundPenIndex": {
                        "type": "integer",
                        "description": "The pen of the fill's background."
                    },
                    "foregroundColor": {
                        "$ref": "#/ColorRGB",
                        "description": "The colour of the fill's foreground; it takes precedence over 'fillPenIndex'."
                    },
                    "backgroundColor": {
                        "$ref": "#/ColorRGB",
                        "description": "The colour of the fill's background; it takes precedence over 'fillBackgroundPenIndex'."
                    },
                    "fillId": {
                        "$ref": "#/AttributeId",
                        "description": "The fill of the hatch; given alone, the hatch is drawn with this fill."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of the hatch; given alone, the hatch is drawn with its fill."
                    },
                    "roomSpecial": {
                        "type": "integer",
                        "description": "The special area percent of the hatch in a room (-128 to 127); negative means off."
                    },
                    "showArea": {
                        "type": "boolean",
                        "description": "Whether the hatch shows its area."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "hatchesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateSplines",
                "version": "1.5.6",
                "description": "Creates Spline elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "splinesData": {
            "type": "array",
            "description": "The splines to create, one answer entry each, in input order. Only automatically smoothed curves are made: Archicad computes the curve's handles from the points.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The home story index of the new spline; without it the story of the tool defaults."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index of the new spline; 0 or less keeps the layer of the tool defaults."
                    },
                    "coordinates": {
                        "type": "array",
                        "description": "The points the curve passes through; the first point is not repeated, even when the spline is closed.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "closed": {
                        "type": "boolean",
                        "description": "Whether Archicad closes the curve (default false)."
                    },
                    "roomSeparator": {
                        "type": "boolean",
                        "description": "Whether the line is a zone boundary (default false)."
                    },
                    "linePenIndex": {
                        "type": "integer",
                        "description": "The pen of the line."
                    },
                    "lineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the line."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "splinesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateObjects",
                "version": "1.5.7",
                "description": "Creates Object elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "objectsData": {
            "type": "array",
            "description": "Array of data to create objects.",
            "items": {
                "type": "object",
                "description": "The parameters of the new object.",
                "properties": {
                    "libraryPartName": {"type": "string", "description": "The name of the library part to use."},
                    "coordinates": {"$ref": "#/Coordinate3D", "description": "The placement point; z is absolute."},
                    "dimensions": {"$ref": "#/Dimensions3D", "description": "The sizes along x, y and z: the parameters A, B and ZZYZX."},
                    "angle": {"type": "number", "description": "The rotation angle, in radians."},
                    "pen": {"type": "integer", "description": "The pen of the element."},
                    "lineTypeId": {"$ref": "#/AttributeId", "description": "The line type."},
                    "surfaceId": {"$ref": "#/AttributeId", "description": "The surface that overrides the library part's own."},
                    "sectionFillId": {"$ref": "#/AttributeId", "description": "The fill of the cut."},
                    "sectionFillPen": {"type": "integer", "description": "The pen of the cut fill."},
                    "sectionFillBackgroundPen": {"type": "integer", "description": "The background pen of the cut fill."},
                    "sectionContourPen": {"type": "integer", "description": "The pen of the cut contour."},
                    "useObjectPens": {"type": "boolean", "description": "Whether the library part's own pens are used."},
                    "useObjectLineTypes": {"type": "boolean", "description": "Whether the library part's own line types are used."},
                    "useObjectMaterials": {"type": "boolean", "description": "Whether the library part's own surfaces are used."},
                    "useObjectSectionAttributes": {"type": "boolean", "description": "Whether the library part's own cut attributes are used."},
                    "reflected": {"type": "boolean", "description": "Whether the element is mirrored."},
                    "useFixSize": {"type": "boolean", "description": "Whether the element has a fixed size."},
                    "fixPoint": {"type": "integer", "description": "The index of the hotspot kept fixed, counted from 0, not from 1."},
                    "offset": {"$ref": "#/Coordinate2D", "description": "The offset of the symbol's origin from the insertion point; Archicad keeps the library part's own hotspot offset whatever is sent."},
                    "useFixedAngle": {"type": "boolean", "description": "Whether the rotation angle is fixed; Archicad keeps its own value whatever is sent."},
                    "isAutoOnStoryVisibility": {"type": "boolean", "description": "Whether the story visibility is set automatically."},
                    "visibility": {"$ref": "#/StoryVisibility", "description": "The stories the element is shown on; only the given parts change."},
                    "linkToSettings": {"$ref": "#/LinkToSettings", "description": "The link of the element's home story; only the given parts change."},
                    "floorIndex": {"type": "integer", "description": "The story of the element; when omitted, derived from the z of 'coordinates'."},
                    "favoriteName": {"type": "string", "description": "A favorite whose settings are applied first; the given fields then override them."},
                    "id": {"type": "string", "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."}
                },
                "additionalProperties": false,
                "required": ["libraryPartName", "coordinates"]
            }
        }
    },
    "additionalProperties": false,
    "required": ["objectsData"]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateLamps",
                "version": "1.5.7",
                "description": "Creates Lamp elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "lampsData": {
            "type": "array",
            "description": "Array of data to create lamps.",
            "items": {
                "type": "object",
                "description": "The parameters of the new lamp.",
                "properties": {
                    "libraryPartName": {"type": "string", "description": "The name of the lamp library part to use."},
                    "coordinates": {"$ref": "#/Coordinate3D", "description": "The placement point; z is absolute."},
                    "dimensions": {"$ref": "#/Dimensions3D", "description": "The sizes along x, y and z: the parameters A, B and ZZYZX."},
                    "angle": {"type": "number", "description": "The rotation angle, in radians."},
                    "pen": {"type": "integer", "description": "The pen of the element."},
                    "lineTypeId": {"$ref": "#/AttributeId", "description": "The line type."},
                    "surfaceId": {"$ref": "#/AttributeId", "description": "The surface that overrides the library part's own."},
                    "sectionFillId": {"$ref": "#/AttributeId", "description": "The fill of the cut."},
                    "sectionFillPen": {"type": "integer", "description": "The pen of the cut fill."},
                    "sectionFillBackgroundPen": {"type": "integer", "description": "The background pen of the cut fill."},
                    "sectionContourPen": {"type": "integer", "description": "The pen of the cut contour."},
                    "useObjectPens": {"type": "boolean", "description": "Whether the library part's own pens are used."},
                    "useObjectLineTypes": {"type": "boolean", "description": "Whether the library part's own line types are used."},
                    "useObjectMaterials": {"type": "boolean", "description": "Whether the library part's own surfaces are used."},
                    "useObjectSectionAttributes": {"type": "boolean", "description": "Whether the library part's own cut attributes are used."},
                    "reflected": {"type": "boolean", "description": "Whether the element is mirrored."},
                    "useFixSize": {"type": "boolean", "description": "Whether the element has a fixed size."},
                    "fixPoint": {"type": "integer", "description": "The index of the hotspot kept fixed, counted from 0, not from 1."},
                    "offset": {"$ref": "#/Coordinate2D", "description": "The offset of the symbol's origin from the insertion point; Archicad keeps the library part's own hotspot offset whatever is sent."},
                    "useFixedAngle": {"type": "boolean", "description": "Whether the rotation angle is fixed; Archicad keeps its own value whatever is sent."},
                    "isAutoOnStoryVisibility": {"type": "boolean", "description": "Whether the story visibility is set automatically."},
                    "visibility": {"$ref": "#/StoryVisibility", "description": "The stories the element is shown on; only the given parts change."},
                    "linkToSettings": {"$ref": "#/LinkToSettings", "description": "The link of the element's home story; only the given parts change."},
                    "lightColor": {"$ref": "#/ColorRGB", "description": "The light colour; Archicad keeps the library part's own light colour whatever is sent."},
                    "lightIsOn": {"type": "boolean", "description": "Whether the light is switched on."},
                    "floorIndex": {"type": "integer", "description": "The story of the element; when omitted, derived from the z of 'coordinates'."},
                    "favoriteName": {"type": "string", "description": "A favorite whose settings are applied first; the given fields then override them."},
                    "id": {"type": "string", "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."}
                },
                "additionalProperties": false,
                "required": ["libraryPartName", "coordinates"]
            }
        }
    },
    "additionalProperties": false,
    "required": ["lampsData"]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetGridElementDefaults",
                "version": "1.7.2",
                "description": "Returns the Grid Tool defaults: library part, size and GDL parameters of a new grid element. Needs Archicad 26 or later.",
                "inputScheme": {
    "type": "object",
    "properties": {},
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "description": "The Grid Tool defaults.",
            "properties": {
                "elementId": {
                    "$ref": "#/ElementId",
                    "description": "The grid element; the null guid for the tool defaults."
                },
                "variation": {
                    "type": "string",
                    "description": "The variation code as four characters (\"GREL\")."
                },
                "floorIndex": {
                    "type": "integer",
                    "description": "The home story index."
                },
                "layerIndex": {
                    "type": "integer",
                    "description": "The layer attribute index."
                },
                "pos": {
                    "$ref": "#/Coordinate2D",
                    "description": "The insertion point: the start of the grid line."
                },
                "angle": {
                    "type": "number",
                    "description": "The direction of the line in radians."
                },
                "length": {
                    "type": "number",
                    "description": "The line length: the AC_Length parameter when the library part has one, otherwise the A size."
                },
                "xRatio": {
                    "type": "number",
                    "description": "The object's xRatio as stored."
                },
                "yRatio": {
                    "type": "number",
                    "description": "The object's yRatio as stored."
                },
                "useXYFixSize": {
                    "type": "boolean",
                    "description": "Whether xRatio and yRatio hold the sizes themselves."
                },
                "level": {
                    "type": "number",
                    "description": "The elevation from the home story."
                },
                "libInd": {
                    "type": "integer",
                    "description": "The library part index."
                },
                "libraryPartName": {
                    "type": "string",
                    "description": "The localized name of the library part; empty when it cannot be read."
                },
                "parameters": {
                    "type": "array",
                    "description": "The GDL parameters, separators left out.",
                    "items": {
                        "type": "object",
                        "description": "One GDL parameter.",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The GDL name of the parameter."
                            },
                            "displayName": {
                                "type": "string",
                                "description": "The description of the parameter."
                            },
                            "type": {
                                "type": "string",
                                "description": "The parameter type.",
                                "enum": [
                                    "Integer",
                                    "Length",
                                    "Angle",
                                    "RealNum",
                                    "LightSwitch",
                                    "ColorRGB",
                                    "Intensity",
                                    "LineType",
                                    "Material",
                                    "FillPattern",
                                    "PenColor",
                                    "String",
                                    "Boolean",
                                    "Title",
                                    "BuildingMaterial",
                                    "Profile",
                                    "Dictionary",
                                    "Unknown"
                                ]
                            },
                            "dimension1": {
                                "type": "integer",
                                "description": "The first dimension of an array parameter."
                            },
                            "dimension2": {
                                "type": "integer",
                                "description": "The second dimension of an array parameter."
                            },
                            "value": {
                                "description": "The value: a number for the numeric types, a text for String and Title; absent for arrays and dictionaries.",
                                "oneOf": [
                                    {
                                        "type": "number"
                                    },
                                    {
                                        "type": "string"
                                    }
                                ]
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "name",
                            "displayName",
                            "type"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "variation",
                "floorIndex",
                "layerIndex",
                "pos",
                "angle",
                "length",
                "xRatio",
                "yRatio",
                "useXYFixSize",
                "level",
                "libInd",
                "libraryPartName",
                "parameters"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetGridElements",
                "version": "1.7.2",
                "description": "Lists the grid elements (placed with the Grid Tool or created by CreateGridElements) with their position, angle, size, library part and optionally GDL parameters. Needs Archicad 26 or later.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "includeParameters": {
            "type": "boolean",
            "description": "Also list the GDL parameters of each grid element.",
            "default": false
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "gridElements": {
                    "type": "array",
                    "description": "The grid elements of the current database, in list order.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId",
                                "description": "The grid element; the null guid for the tool defaults."
                            },
                            "variation": {
                                "type": "string",
                                "description": "The variation code as four characters (\"GREL\")."
                            },
                            "floorIndex": {
                                "type": "integer",
                                "description": "The home story index."
                            },
                            "layerIndex": {
                                "type": "integer",
                                "description": "The layer attribute index."
                            },
                            "pos": {
                                "$ref": "#/Coordinate2D",
                                "description": "The insertion point: the start of the grid line."
                            },
                            "angle": {
                                "type": "number",
                                "description": "The direction of the line in radians."
                            },
                            "length": {
                                "type": "number",
                                "description": "The line length: the AC_Length parameter when the library part has one, otherwise the A size."
                            },
                            "xRatio": {
                                "type": "number",
                                "description": "The object's xRatio as stored."
                            },
                            "yRatio": {
                                "type": "number",
                                "description": "The object's yRatio as stored."
                            },
                            "useXYFixSize": {
                                "type": "boolean",
                                "description": "Whether xRatio and yRatio hold the sizes themselves."
                            },
                            "level": {
                                "type": "number",
                                "description": "The elevation from the home story."
                            },
                            "libInd": {
                                "type": "integer",
                                "description": "The library part index."
                            },
                            "libraryPartName": {
                                "type": "string",
                                "description": "The localized name of the library part; empty when it cannot be read."
                            },
                            "parameters": {
                                "type": "array",
                                "description": "The GDL parameters, separators left out.",
                                "items": {
                                    "type": "object",
                                    "description": "One GDL parameter.",
                                    "properties": {
                                        "name": {
                                            "type": "string",
                                            "description": "The GDL name of the parameter."
                                        },
                                        "displayName": {
                                            "type": "string",
                                            "description": "The description of the parameter."
                                        },
                                        "type": {
                                            "type": "string",
                                            "description": "The parameter type.",
                                            "enum": [
                                                "Integer",
                                                "Length",
                                                "Angle",
                                                "RealNum",
                                                "LightSwitch",
                                                "ColorRGB",
                                                "Intensity",
                                                "LineType",
                                                "Material",
                                                "FillPattern",
                                                "PenColor",
                                                "String",
                                                "Boolean",
                                                "Title",
                                                "BuildingMaterial",
                                                "Profile",
                                                "Dictionary",
                                                "Unknown"
                                            ]
                                        },
                                        "dimension1": {
                                            "type": "integer",
                                            "description": "The first dimension of an array parameter."
                                        },
                                        "dimension2": {
                                            "type": "integer",
                                            "description": "The second dimension of an array parameter."
                                        },
                                        "value": {
                                            "description": "The value: a number for the numeric types, a text for String and Title; absent for arrays and dictionaries.",
                                            "oneOf": [
                                                {
                                                    "type": "number"
                                                },
                                                {
                                                    "type": "string"
                                                }
                                            ]
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "name",
                                        "displayName",
                                        "type"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId",
                            "variation",
                            "floorIndex",
                            "layerIndex",
                            "pos",
                            "angle",
                            "length",
                            "xRatio",
                            "yRatio",
                            "useXYFixSize",
                            "level",
                            "libInd",
                            "libraryPartName"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "gridElements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateGridElements",
                "version": "1.7.2",
                "description": "Creates grid elements, the elements the Grid Tool places, from begin and end coordinates, with optional story, layer and GDL parameters. Needs Archicad 26 or later.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "gridElements": {
            "type": "array",
            "description": "The grid elements to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start point of the line, the object's insertion point."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end point: sets the direction and, unless lengthMode is none, the length."
                    },
                    "lengthMode": {
                        "type": "string",
                        "description": "length (default): the length goes into AC_Length when the library part has it, else into the A size; none: the length is left to parameters.",
                        "enum": [
                            "length",
                            "none"
                        ]
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story; by default the tool default's."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer index; only a positive value takes effect."
                    },
                    "parameters": {
                        "type": "array",
                        "description": "GDL parameters to set by name.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "name": {
                                    "type": "string",
                                    "description": "The GDL name of the parameter."
                                },
                                "value": {
                                    "description": "The value to set.",
                                    "oneOf": [
                                        {
                                            "type": "number"
                                        },
                                        {
                                            "type": "boolean"
                                        },
                                        {
                                            "type": "string"
                                        }
                                    ]
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "name",
                                "value"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "begCoordinate",
                    "endCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "gridElements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                },
                "warnings": {
                    "type": "array",
                    "description": "Parameters that were not set, each prefixed with the index of its grid element.",
                    "items": {
                        "type": "string"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "elements",
                "warnings"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateMeshes",
                "version": "1.1.9",
                "description": "Creates Mesh elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "meshesData": {
            "type": "array",
            "description": "The meshes to create, one answer entry each.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the other fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story of the mesh.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "level": {
                        "type": "number",
                        "description": "The reference level of the mesh, to which the point heights are relative."
                    },
                    "skirtType": {
                        "$ref": "#/MeshSkirtType",
                        "description": "The kind of the mesh's skirt."
                    },
                    "skirtLevel": {
                        "type": "number",
                        "description": "The level of the skirt."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of the mesh; its surface overrides, those of the defaults too, are switched off, so the mesh shows the building material's own surfaces."
                    },
                    "ridges": {
                        "$ref": "#/MeshRidges",
                        "description": "How the ridges of the mesh are smoothed."
                    },
                    "showLines": {
                        "type": "boolean",
                        "description": "Whether the level lines other than the user-defined ones are shown."
                    },
                    "contourPen": {
                        "type": "integer",
                        "description": "The pen of the contour; a value below 1 keeps the pen of the defaults.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "levelPen": {
                        "type": "integer",
                        "description": "The pen of the level lines; a value below 1 keeps the pen of the defaults.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "lineTypeIndex": {
                        "type": "integer",
                        "description": "The index of the contour's line type attribute; a value below 1 keeps the line type of the defaults."
                    },
                    "polygonCoordinates": {
                        "type": "array",
                        "description": "The outline of the mesh; z is the height of each point. A last coordinate that repeats the first in plan is dropped.",
                        "items": {
                            "$ref": "#/Coordinate3D"
                        },
                        "minItems": 3
                    },
                    "polygonArcs": {
                        "type": "array",
                        "description": "The arcs of the outline.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    },
                    "holes": {
                        "$ref": "#/Holes3D",
                        "description": "The holes of the mesh, with their heights."
                    },
                    "sublines": {
                        "type": "array",
                        "description": "The level lines of the mesh.",
                        "items": {
                            "$ref": "#/MeshSubline"
                        },
                        "minItems": 1
                    }
                },
                "additionalProperties": false,
                "required": [
                    "polygonCoordinates"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "meshesData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateLabels",
                "version": "1.2.5",
                "description": "Creates Label elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "labelsData": {
            "type": "array",
            "description": "The labels to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the given fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "parentElementId": {
                        "$ref": "#/ElementId",
                        "description": "The element the label is attached to; the label then goes to the parent's story."
                    },
                    "labelClass": {
                        "$ref": "#/LabelClass",
                        "description": "Text or Symbol; without it the class of the Label tool default (or of the favorite)."
                    },
                    "text": {
                        "type": "string",
                        "description": "The content of a Text-class label; CR LF and CR become LF. Ignored when runs is given."
                    },
                    "runs": {
                        "type": "array",
                        "description": "Styled runs of a Text-class label, concatenated in order; they take precedence over text.",
                        "items": {
                            "$ref": "#/TextRunDetails"
                        },
                        "minItems": 1
                    },
                    "style": {
                        "$ref": "#/TextStyleSettableDetails",
                        "description": "The text style of a Text-class label; ignored for Symbol-class labels."
                    },
                    "symbolStyle": {
                        "$ref": "#/LabelSymbolStyleSettableDetails",
                        "description": "The text style of a Symbol-class label; ignored for Text-class labels."
                    },
                    "leaderLine": {
                        "$ref": "#/LabelLeaderLineSettableDetails",
                        "description": "The leader line settings."
                    },
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The begin point of the leader; this or parentElementId is required (without it, the centre of the parent's extent). Unless midCoordinate and endCoordinate are both given, the label is created at its default position relative to the parent element (Archicad's createAtDefaultPosition), so it may not end up at begCoordinate."
                    },
                    "midCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The middle point of the leader; used only together with endCoordinate."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end point of the leader; used only together with midCoordinate."
                    },
                    "floorInd": {
                        "type": "number",
                        "description": "The story of the label; default: the defaults' story, or the parent's story, which always wins.",
                        "minimum": -32768,
                        "maximum": 32767
                    }
                },
                "additionalProperties": false
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "labelsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateTexts",
                "version": "1.5.0",
                "description": "Creates standalone Text elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "textsData": {
            "type": "array",
            "description": "The texts to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "description": "One text: 'coordinate' is required, and one of 'text' and 'runs' (an item with neither is answered with an error).",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A favorite whose settings are applied first; the given fields then override them."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "coordinate": {
                        "$ref": "#/Coordinate3D",
                        "description": "The placement of the text; z selects the story when floorIndex is omitted."
                    },
                    "text": {
                        "type": "string",
                        "description": "The content; CR LF and CR become LF. Ignored when runs is given."
                    },
                    "runs": {
                        "type": "array",
                        "description": "Styled runs, concatenated in order into the content; they take precedence over text.",
                        "items": {
                            "$ref": "#/TextRunDetails"
                        },
                        "minItems": 1
                    },
                    "height": {
                        "type": "number",
                        "description": "The character height in millimetres; the same as style.height, and wins over it."
                    },
                    "pen": {
                        "type": "integer",
                        "description": "The pen index; the same as style.penIndex, and wins over it.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "angle": {
                        "type": "number",
                        "description": "The rotation in radians; the same as style.angle, and wins over it."
                    },
                    "justification": {
                        "$ref": "#/Justification",
                        "description": "The justification; the same as style.justification, and wins over it."
                    },
                    "style": {
                        "$ref": "#/TextStyleSettableDetails",
                        "description": "The full style; height, pen, angle and justification above override its fields."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The story of the text; without it the story is the one the coordinate's z falls on.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The index of a layer attribute; without it (or at 0 and below) the tool default layer.",
                        "minimum": -2147483648,
                        "maximum": 2147483647
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "textsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateLevelDimensions",
                "version": "1.7.2",
                "description": "Creates Level Dimension elements (the Level Dimension tool) based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "levelDimensionsData": {
            "type": "array",
            "description": "The level dimensions to create, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "favoriteName": {
                        "type": "string",
                        "description": "A Level Dimension favorite applied first (marker, format, text style, layer, pen); the given fields then override it."
                    },
                    "id": {
                        "type": "string",
                        "description": "The Element ID of the new element; without it the element gets the next automatic ID of its tool."
                    },
                    "position": {
                        "$ref": "#/Coordinate2D",
                        "description": "The location of the marker; with a parent it should lie on the parent. Outside the parent's outline Archicad still creates the dimension, but without a height."
                    },
                    "parentElementId": {
                        "$ref": "#/ElementId",
                        "description": "The element whose height the dimension shows."
                    },
                    "level": {
                        "type": "number",
                        "description": "A fixed level in meters from the project zero; used only without parentElementId."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The story; by default the parent's story, else the current one."
                    },
                    "layerIndex": {
                        "type": "integer",
                        "description": "The layer attribute index; by default the favorite's or the tool default's layer."
                    },
                    "pen": {
                        "type": "integer",
                        "description": "The pen of the marker."
                    },
                    "textHeight": {
                        "type": "number",
                        "description": "The height of the dimension text in millimeters (paper size)."
                    },
                    "textPen": {
                        "type": "integer",
                        "description": "The pen of the dimension text."
                    },
                    "dimForm": {
                        "type": "integer",
                        "description": "The marker type as Archicad stores it.",
                        "minimum": 0,
                        "maximum": 19
                    },
                    "needPlus": {
                        "type": "boolean",
                        "description": "Show a plus sign for positive values."
                    },
                    "markerSize": {
                        "type": "number",
                        "description": "The marker size in millimeters (paper size)."
                    },
                    "angle": {
                        "type": "number",
                        "description": "The marker rotation in radians."
                    },
                    "origin": {
                        "$ref": "#/DimensionOrigin",
                        "description": "The origin that the level is measured from."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "position"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "levelDimensionsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyWalls",
                "version": "1.4.0",
                "description": "Modifies Wall elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "wallsWithDetails": {
            "type": "array",
            "description": "The walls to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The wall to change."
                    },
                    "geometryType": {
                        "$ref": "#/WallModificationGeometryType",
                        "description": "Straight or trapezoid. A polygonal wall cannot be made here, only read with GetDetailsOfElements; this field is unrelated to slantAlpha and slantBeta (see profileType)."
                    },
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start of the wall's reference line."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end of the wall's reference line."
                    },
                    "arcAngle": {
                        "type": "number",
                        "description": "The arc angle in radians; non-zero makes the wall curved, with the two coordinates as the ends of its chord."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the wall; replaces the link of its top to a story.",
                        "exclusiveMinimum": 0.0
                    },
                    "thickness": {
                        "type": "number",
                        "description": "The thickness of the wall; it takes effect only on a Basic wall: send structureType Basic in the same item to switch a Composite or Profile wall first.",
                        "exclusiveMinimum": 0.0
                    },
                    "bottomOffset": {
                        "type": "number",
                        "description": "The offset of the wall's base from its home story."
                    },
                    "offset": {
                        "type": "number",
                        "description": "The offset of the wall's base line from its reference line."
                    },
                    "structureType": {
                        "$ref": "#/WallStructureType",
                        "description": "The structure of the wall; given without an attribute id, the wall keeps the attribute it already holds for that kind."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a basic wall."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a composite wall."
                    },
                    "profileId": {
                        "$ref": "#/AttributeId",
                        "description": "The profile of a profile wall."
                    },
                    "referenceLineLocation": {
                        "$ref": "#/WallReferenceLineLocation",
                        "description": "Where the reference line runs; the Core names only matter for a composite or profile wall."
                    },
                    "flipped": {
                        "type": "boolean",
                        "description": "Mirrors the wall to its reference line."
                    },
                    "profileType": {
                        "$ref": "#/WallModificationProfileType",
                        "description": "The section of the wall; slantAlpha and slantBeta take effect only once it is Slanted (or Trapez)."
                    },
                    "slantAlpha": {
                        "type": "number",
                        "description": "The slant of the reference side in radians."
                    },
                    "slantBeta": {
                        "type": "number",
                        "description": "The slant of the opposite side in radians."
                    },
                    "topOffset": {
                        "type": "number",
                        "description": "The offset of the top from the story it is linked to; takes effect only with a non-zero relativeTopStory."
                    },
                    "relativeTopStory": {
                        "type": "number",
                        "description": "Links the top of the wall to the story this many stories above its home story (cut toward zero); 0 keeps an explicit height."
                    },
                    "zoneRel": {
                        "$ref": "#/WallZoneRelation",
                        "description": "How the wall relates to zones."
                    },
                    "visibility": {
                        "$ref": "#/StoryVisibility",
                        "description": "The stories the wall is shown on, replaced whole; without isAutoOnStoryVisibility it also turns automatic story visibility off. Archicad keeps only \"Home story only\" and \"All relevant stories\" on walls and drops other combinations silently: \"All relevant stories\" is isAutoOnStoryVisibility true, and \"Home story only\" takes two calls, first isAutoOnStoryVisibility true, then isAutoOnStoryVisibility false with visibility {\"showOnHome\": true}."
                    },
                    "isAutoOnStoryVisibility": {
                        "type": "boolean",
                        "description": "Shows the wall on all relevant stories."
                    },
                    "referenceMaterial": {
                        "$ref": "#/OverriddenMaterial",
                        "description": "The surface of the reference line side."
                    },
                    "oppositeMaterial": {
                        "$ref": "#/OverriddenMaterial",
                        "description": "The surface of the opposite side."
                    },
                    "sideMaterial": {
                        "$ref": "#/OverriddenMaterial",
                        "description": "The surface of the wall's edges."
                    },
                    "cutFillPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The pen of the cut fill."
                    },
                    "cutFillBackgroundPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The background pen of the cut fill."
                    },
                    "contourPen": {
                        "type": "integer",
                        "description": "The contour pen on the floor plan.",
                        "minimum": 1,
                        "maximum": 32767
                    },
                    "contourPen3D": {
                        "type": "integer",
                        "description": "The contour pen in 3D.",
                        "minimum": 1,
                        "maximum": 32767
                    },
                    "contourLineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the contour."
                    },
                    "belowViewLineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the outlines-only floor plan display."
                    },
                    "aboveViewLinePen": {
                        "type": "integer",
                        "description": "The pen of the overhead display.",
                        "minimum": 1,
                        "maximum": 32767
                    },
                    "aboveViewLineTypeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of the overhead display."
                    },
                    "displayOption": {
                        "$ref": "#/DisplayOption",
                        "description": "The floor plan display of the wall."
                    },
                    "viewDepthLimitation": {
                        "$ref": "#/ViewDepthLimitation",
                        "description": "How far the wall is shown on the floor plan; takes effect only on a wall that spans several stories."
                    },
                    "useCompositePriority": {
                        "type": "boolean",
                        "description": "Takes the junction priority from the composite."
                    },
                    "linkToSettings": {
                        "$ref": "#/LinkToSettings",
                        "description": "The creation link; with newCreationMode true, homeStoryDifference overrides the home story."
                    },
                    "inheritEndSurface": {
                        "type": "boolean",
                        "description": "Inherits the end surface from the adjoining wall."
                    },
                    "alignTexture": {
                        "type": "boolean",
                        "description": "Aligns the texture to the wall's edges."
                    },
                    "polyCanChange": {
                        "type": "boolean",
                        "description": "Lets the corners of a polygonal wall change at L and T junctions."
                    },
                    "materialsChained": {
                        "type": "boolean",
                        "description": "Chains the surface materials."
                    },
                    "logHeight": {
                        "type": "number",
                        "description": "The log height of a log wall; 0 means a normal wall."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "wallsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyBeams",
                "version": "1.4.0",
                "description": "Modifies Beam elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "beamsWithDetails": {
            "type": "array",
            "description": "The elements to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The beam to change."
                    },
                    "begCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start of the beam's reference line."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end of the beam's reference line."
                    },
                    "level": {
                        "type": "number",
                        "description": "The level of the beam above its home story."
                    },
                    "offset": {
                        "type": "number",
                        "description": "The offset of the reference line."
                    },
                    "slantAngle": {
                        "type": "number",
                        "description": "The slant angle; without isSlanted the beam is slanted exactly when it is not 0."
                    },
                    "arcAngle": {
                        "type": "number",
                        "description": "The arc angle of a horizontally curved beam."
                    },
                    "verticalCurveHeight": {
                        "type": "number",
                        "description": "The height of a vertically curved beam."
                    },
                    "beamShape": {
                        "type": "string",
                        "description": "The shape of the beam.",
                        "enum": [
                            "Straight",
                            "HorizontallyCurved",
                            "VerticallyCurved"
                        ]
                    },
                    "isSlanted": {
                        "type": "boolean",
                        "description": "Slants the beam; wins over the flag that slantAngle gives."
                    },
                    "isFlipped": {
                        "type": "boolean",
                        "description": "Flips the beam."
                    },
                    "profileAngle": {
                        "type": "number",
                        "description": "The rotation of the profile around the beam's center line, in radians."
                    },
                    "anchorPoint": {
                        "$ref": "#/BeamAnchorPoint",
                        "description": "The anchor point of the cross section."
                    },
                    "cutFillPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The pen of the cut fill."
                    },
                    "cutFillBackgroundPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The background pen of the cut fill."
                    },
                    "coverFill": {
                        "$ref": "#/CoverFill",
                        "description": "The cover fill of the beam on the floor plan."
                    },
                    "width": {
                        "type": "number",
                        "description": "The nominal width of the cross section. Applied to all segments.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The nominal height of the cross section. Applied to all segments.",
                        "exclusiveMinimum": 0.0
                    },
                    "isWidthAndHeightLinked": {
                        "type": "boolean",
                        "description": "Links the width and the height of the cross section; while it is true Archicad keeps the two equal. Applied to all segments."
                    },
                    "circleBased": {
                        "type": "boolean",
                        "description": "A round (true) or rectangular (false) cross section. Applied to all segments."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a basic cross section; not applied with profileId. Applied to all segments."
                    },
                    "profileId": {
                        "$ref": "#/AttributeId",
                        "description": "The profile of a profiled cross section. Applied to all segments."
                    },
                    "holes": {
                        "type": "array",
                        "description": "Replaces all holes currently placed on the beam; an empty list removes them all.",
                        "items": {
                            "$ref": "#/BeamHoleModification"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "beamsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifySlabs",
                "version": "1.4.0",
                "description": "Modifies Slab elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "slabsWithDetails": {
            "type": "array",
            "description": "The slabs to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The slab to change."
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The absolute height of the slab's reference level; with floorIndex it is taken above that story, otherwise the slab moves to the highest story at or below it."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The home story of the slab; alone it moves the slab to that story and keeps its level."
                    },
                    "thickness": {
                        "type": "number",
                        "exclusiveMinimum": 0.0,
                        "description": "The thickness of the slab; takes effect on a Basic slab only. To switch a Composite slab, send structureType Basic in the same item."
                    },
                    "structureType": {
                        "$ref": "#/SlabStructureType",
                        "description": "The structure of the slab; given without an attribute id, the slab keeps the attribute it already holds for that kind."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a Basic slab."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a Composite slab."
                    },
                    "referencePlaneLocation": {
                        "$ref": "#/SlabReferencePlaneLocation",
                        "description": "The plane of the slab that its level gives."
                    },
                    "polygonOutline": {
                        "type": "array",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3,
                        "description": "The new outline of the slab, replacing its whole polygon with the holes (resend holes to keep them); a last coordinate that repeats the first is dropped."
                    },
                    "polygonArcs": {
                        "type": "array",
                        "items": {
                            "$ref": "#/PolyArc"
                        },
                        "description": "The arcs of the new outline; read only with polygonOutline."
                    },
                    "holes": {
                        "$ref": "#/Holes2D",
                        "description": "The new holes of the slab; alone it replaces the holes and keeps the outline, and an empty array removes every hole."
                    },
                    "topMaterial": {
                        "$ref": "#/OverriddenMaterial",
                        "description": "The surface of the top."
                    },
                    "sideMaterial": {
                        "$ref": "#/OverriddenMaterial",
                        "description": "The surface of the edges; every edge takes it when the polygon changes."
                    },
                    "bottomMaterial": {
                        "$ref": "#/OverriddenMaterial",
                        "description": "The surface of the bottom."
                    },
                    "cutFillPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The cut fill pen."
                    },
                    "cutFillBackgroundPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The cut fill background pen."
                    },
                    "floorFill": {
                        "$ref": "#/FloorFill",
                        "description": "The floor plan fill of the slab."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "slabsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyColumns",
                "version": "1.4.0",
                "description": "Modifies Column elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "columnsWithDetails": {
            "type": "array",
            "description": "The elements to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The column to change."
                    },
                    "origin": {
                        "$ref": "#/Coordinate2D",
                        "description": "The position of the column on the floor plan."
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The absolute height of the column's bottom; with floorIndex it is resolved against that story, else the column goes to the highest story at or below it."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "With zCoordinate: the story the height is resolved against; alone: the new home story, keeping the bottom offset.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the column; replaces the link of its top to a story.",
                        "exclusiveMinimum": 0.0
                    },
                    "bottomOffset": {
                        "type": "number",
                        "description": "The offset of the bottom from the home story; wins over the offset that zCoordinate gives."
                    },
                    "axisRotationAngle": {
                        "type": "number",
                        "description": "The rotation of the column around its axis, in radians."
                    },
                    "coreAnchor": {
                        "$ref": "#/ColumnCoreAnchor",
                        "description": "The anchor of the column's core."
                    },
                    "isSlanted": {
                        "type": "boolean",
                        "description": "Whether the column is slanted."
                    },
                    "slantAngle": {
                        "type": "number",
                        "description": "The slant angle; without isSlanted the column is slanted exactly when it is not 0."
                    },
                    "slantDirectionAngle": {
                        "type": "number",
                        "description": "The direction of the slant on the horizontal plane, in radians."
                    },
                    "isFlipped": {
                        "type": "boolean",
                        "description": "Flips the column; no visible effect on a circular column."
                    },
                    "wrapping": {
                        "type": "boolean",
                        "description": "Wraps the column."
                    },
                    "topOffset": {
                        "type": "number",
                        "description": "The offset of the top from the story it is linked to."
                    },
                    "relativeTopStory": {
                        "type": "number",
                        "description": "Links the top of the column to the story this many stories above its home story (cut toward zero); wins over height."
                    },
                    "cutFillPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The pen of the cut fill."
                    },
                    "cutFillBackgroundPen": {
                        "$ref": "#/OverriddenPen",
                        "description": "The background pen of the cut fill."
                    },
                    "coverFill": {
                        "$ref": "#/CoverFill",
                        "description": "The cover fill of the column on the floor plan."
                    },
                    "width": {
                        "type": "number",
                        "description": "The nominal width of the cross section. Applied to all segments.",
                        "exclusiveMinimum": 0.0
                    },
                    "depth": {
                        "type": "number",
                        "description": "The nominal depth of the cross section. Applied to all segments.",
                        "exclusiveMinimum": 0.0
                    },
                    "isWidthAndHeightLinked": {
                        "type": "boolean",
                        "description": "Links the width and the height of the cross section; while it is true Archicad keeps the two equal. Applied to all segments."
                    },
                    "circleBased": {
                        "type": "boolean",
                        "description": "A round (true) or rectangular (false) cross section. Applied to all segments."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a basic cross section; not applied with profileId. Applied to all segments."
                    },
                    "profileId": {
                        "$ref": "#/AttributeId",
                        "description": "The profile of a profiled cross section. Applied to all segments."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "columnsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyWindows",
                "version": "1.4.0",
                "description": "Modifies Window elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "windowsWithDetails": {
            "type": "array",
            "description": "The elements to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The window or door to change."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the opening.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the opening.",
                        "exclusiveMinimum": 0.0
                    },
                    "sillHeight": {
                        "type": "number",
                        "description": "The sill height of the opening."
                    },
                    "centerOffset": {
                        "type": "number",
                        "description": "The position of the opening along its wall.",
                        "minimum": 0.0
                    },
                    "reflected": {
                        "type": "boolean",
                        "description": "Mirrors the opening."
                    },
                    "refSide": {
                        "type": "boolean",
                        "description": "The reference side of the opening."
                    },
                    "oSide": {
                        "type": "boolean",
                        "description": "The opening side of the opening."
                    },
                    "reveal": {
                        "type": "boolean",
                        "description": "Turn the reveal on or off."
                    },
                    "revealDepthOffset": {
                        "type": "number",
                        "description": "Distance the frame plane is moved across the wall thickness, along the wall normal."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "windowsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyDoors",
                "version": "1.4.0",
                "description": "Modifies Door elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "doorsWithDetails": {
            "type": "array",
            "description": "The elements to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The window or door to change."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the opening.",
                        "exclusiveMinimum": 0.0
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the opening.",
                        "exclusiveMinimum": 0.0
                    },
                    "sillHeight": {
                        "type": "number",
                        "description": "The sill height of the opening."
                    },
                    "centerOffset": {
                        "type": "number",
                        "description": "The position of the opening along its wall.",
                        "minimum": 0.0
                    },
                    "reflected": {
                        "type": "boolean",
                        "description": "Mirrors the opening."
                    },
                    "refSide": {
                        "type": "boolean",
                        "description": "The reference side of the opening."
                    },
                    "oSide": {
                        "type": "boolean",
                        "description": "The opening side of the opening."
                    },
                    "reveal": {
                        "type": "boolean",
                        "description": "Turn the reveal on or off."
                    },
                    "revealDepthOffset": {
                        "type": "number",
                        "description": "Distance the frame plane is moved across the wall thickness, along the wall normal."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "doorsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyMorphs",
                "version": "1.4.0",
                "description": "Modifies Morph elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "morphsWithDetails": {
            "type": "array",
            "description": "The morphs to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The morph to change."
                    },
                    "translation": {
                        "$ref": "#/Coordinate3D",
                        "description": "Moves the morph by this vector."
                    },
                    "rotationDegreesZ": {
                        "type": "number",
                        "description": "Turns the morph about the vertical axis through its placement origin, counterclockwise seen from above, in degrees; added to its current rotation."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of the morph."
                    },
                    "body": {
                        "$ref": "#/MorphBody",
                        "description": "Replaces the morph's whole geometry: the existing body is discarded and rebuilt from this."
                    },
                    "xAxis": {
                        "$ref": "#/Coordinate3D",
                        "description": "The morph's x axis; give all three axes or none. Replaces the rotation of the placement; give all three or none. Applied after rotationDegreesZ."
                    },
                    "yAxis": {
                        "$ref": "#/Coordinate3D",
                        "description": "The morph's y axis; give all three axes or none. Replaces the rotation of the placement; give all three or none. Applied after rotationDegreesZ."
                    },
                    "zAxis": {
                        "$ref": "#/Coordinate3D",
                        "description": "The morph's z axis; give all three axes or none. Replaces the rotation of the placement; give all three or none. Applied after rotationDegreesZ."
                    },
                    "surfaceId": {
                        "$ref": "#/AttributeId",
                        "description": "The surface of the whole morph; a box's faces take it too."
                    },
                    "castShadow": {
                        "type": "boolean",
                        "description": "Whether the morph casts shadows."
                    },
                    "receiveShadow": {
                        "type": "boolean",
                        "description": "Whether the morph receives shadows."
                    },
                    "isAutoOnStoryVisibility": {
                        "type": "boolean",
                        "description": "Whether the stories the morph is shown on follow from its extent."
                    },
                    "showContour": {
                        "$ref": "#/StoryVisibility",
                        "description": "The stories on which the morph's contour is shown."
                    },
                    "showFill": {
                        "$ref": "#/StoryVisibility",
                        "description": "The stories on which the morph's fill is shown."
                    },
                    "linkToSettings": {
                        "$ref": "#/LinkToSettings",
                        "description": "The morph's home story link."
                    },
                    "displayOption": {
                        "$ref": "#/DisplayOption",
                        "description": "How the floor plan shows the morph."
                    },
                    "viewDepthLimitation": {
                        "$ref": "#/ViewDepthLimitation",
                        "description": "How far the floor plan shows the morph."
                    },
                    "cutFillPen": {
                        "type": "integer",
                        "description": "The pen of the cut fill; overrides the building material's."
                    },
                    "cutFillBackgroundPen": {
                        "type": "integer",
                        "description": "The background pen of the cut fill; overrides the building material's."
                    },
                    "cutLinePen": {
                        "type": "integer",
                        "description": "The pen of cut lines."
                    },
                    "uncutLinePen": {
                        "type": "integer",
                        "description": "The pen of uncut lines."
                    },
                    "overheadLinePen": {
                        "type": "integer",
                        "description": "The pen of overhead lines."
                    },
                    "coverFillPen": {
                        "type": "integer",
                        "description": "The pen of the cover fill."
                    },
                    "coverFillBGPen": {
                        "type": "integer",
                        "description": "The background pen of the cover fill."
                    },
                    "cutLineType": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of cut lines."
                    },
                    "uncutLineType": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of uncut lines."
                    },
                    "overheadLineType": {
                        "$ref": "#/AttributeId",
                        "description": "The line type of overhead lines."
                    },
                    "useCoverFillType": {
                        "type": "boolean",
                        "description": "Whether the morph shows a cover fill."
                    },
                    "outlineContourDisplay": {
                        "type": "boolean",
                        "description": "Whether the outline contour is shown."
                    },
                    "use3DHatching": {
                        "type": "boolean",
                        "description": "Whether the cover fill follows the 3D hatching of the surfaces."
                    },
                    "useDistortedCoverFill": {
                        "type": "boolean",
                        "description": "Whether the cover fill is distorted."
                    },
                    "coverFillType": {
                        "$ref": "#/AttributeId",
                        "description": "The fill of the cover fill."
                    },
                    "coverFillOrientation": {
                        "$ref": "#/CoverFillOrientation",
                        "description": "How the cover fill is laid on the morph."
                    },
                    "textureProjectionType": {
                        "$ref": "#/TextureProjectionType",
                        "description": "How textures are projected onto the morph."
                    },
                    "textureProjectionCoords": {
                        "type": "array",
                        "description": "The four points of the texture projection, in order.",
                        "items": {
                            "$ref": "#/Coordinate3D"
                        },
                        "minItems": 4,
                        "maxItems": 4
                    },
                    "level": {
                        "type": "number",
                        "description": "The morph's level."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "morphsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyRoofs",
                "version": "1.4.0",
                "description": "Modifies multi-plane Roof elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "roofsWithDetails": {
            "type": "array",
            "description": "The roofs to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The roof to change; it must be a multi-plane roof."
                    },
                    "level": {
                        "type": "number",
                        "description": "The absolute height of the roof's base; the roof moves to the highest story at or below it and keeps the rest as its level above that story."
                    },
                    "thickness": {
                        "type": "number",
                        "description": "The thickness of the roof; takes effect on a Basic roof only. To switch a Composite roof, send structureType Basic in the same item.",
                        "exclusiveMinimum": 0.0
                    },
                    "eavesOverhang": {
                        "type": "number",
                        "description": "The eaves overhang of the roof."
                    },
                    "levels": {
                        "type": "array",
                        "description": "The levels of the roof by non-decreasing height, replacing all of its levels.",
                        "items": {
                            "$ref": "#/RoofLevel"
                        },
                        "minItems": 1,
                        "maxItems": 16
                    },
                    "structureType": {
                        "$ref": "#/RoofStructureType",
                        "description": "The structure of the roof; given without an attribute id, the roof keeps the attribute it already holds for that kind."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a Basic roof."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a Composite roof."
                    },
                    "polygonOutline": {
                        "type": "array",
                        "description": "The new contour of the roof, replacing the old one with its holes (resend holes to keep them); a last coordinate that repeats the first is dropped.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "polygonArcs": {
                        "type": "array",
                        "description": "The arcs of the new contour; read only with polygonOutline.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    },
                    "holes": {
                        "$ref": "#/Holes2D",
                        "description": "The holes of the new contour; read only with polygonOutline."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "roofsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyShells",
                "version": "1.8.0",
                "description": "Modifies the structure (Basic or Composite, building material or composite) of Shell elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "shellsWithDetails": {
            "type": "array",
            "description": "The shells to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The shell to change."
                    },
                    "structureType": {
                        "$ref": "#/ShellStructureType",
                        "description": "The structure of the shell; given without an attribute id, the shell keeps the attribute it already holds for that kind."
                    },
                    "buildingMaterialId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material of a Basic shell."
                    },
                    "compositeId": {
                        "$ref": "#/AttributeId",
                        "description": "The composite of a Composite shell."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "shellsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyMeshes",
                "version": "1.5.4",
                "description": "Modifies the attributes of Mesh elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "meshesData": {
            "type": "array",
            "description": "The meshes to change, one execution result each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The mesh to change."
                    },
                    "meshData": {
                        "$ref": "#/MeshModificationData",
                        "description": "What to change."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "meshData"
                ]
            }
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyObjects",
                "version": "1.5.7",
                "description": "Modifies Object elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "objectsWithDetails": {
            "type": "array",
            "description": "Array of elements to modify, with the fields to change. Only provided fields are changed; omitted fields are left as-is.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {"$ref": "#/ElementId", "description": "The element to modify."},
                    "coordinates": {"$ref": "#/Coordinate3D", "description": "The placement point; z is absolute."},
                    "dimensions": {"$ref": "#/Dimensions3D", "description": "The sizes along x, y and z: the parameters A, B and ZZYZX."},
                    "angle": {"type": "number", "description": "The rotation angle, in radians."},
                    "pen": {"type": "integer", "description": "The pen of the element."},
                    "lineTypeId": {"$ref": "#/AttributeId", "description": "The line type."},
                    "surfaceId": {"$ref": "#/AttributeId", "description": "The surface that overrides the library part's own."},
                    "sectionFillId": {"$ref": "#/AttributeId", "description": "The fill of the cut."},
                    "sectionFillPen": {"type": "integer", "description": "The pen of the cut fill."},
                    "sectionFillBackgroundPen": {"type": "integer", "description": "The background pen of the cut fill."},
                    "sectionContourPen": {"type": "integer", "description": "The pen of the cut contour."},
                    "useObjectPens": {"type": "boolean", "description": "Whether the library part's own pens are used."},
                    "useObjectLineTypes": {"type": "boolean", "description": "Whether the library part's own line types are used."},
                    "useObjectMaterials": {"type": "boolean", "description": "Whether the library part's own surfaces are used."},
                    "useObjectSectionAttributes": {"type": "boolean", "description": "Whether the library part's own cut attributes are used."},
                    "reflected": {"type": "boolean", "description": "Whether the element is mirrored."},
                    "useFixSize": {"type": "boolean", "description": "Whether the element has a fixed size."},
                    "fixPoint": {"type": "integer", "description": "The index of the hotspot kept fixed, counted from 0, not from 1."},
                    "offset": {"$ref": "#/Coordinate2D", "description": "The offset of the symbol's origin from the insertion point; Archicad keeps the library part's own hotspot offset whatever is sent."},
                    "useFixedAngle": {"type": "boolean", "description": "Whether the rotation angle is fixed; Archicad keeps its own value whatever is sent."},
                    "isAutoOnStoryVisibility": {"type": "boolean", "description": "Whether the story visibility is set automatically."},
                    "visibility": {"$ref": "#/StoryVisibility", "description": "The stories the element is shown on; only the given parts change."},
                    "linkToSettings": {"$ref": "#/LinkToSettings", "description": "The link of the element's home story; only the given parts change."}
                },
                "additionalProperties": false,
                "required": ["elementId"]
            }
        }
    },
    "additionalProperties": false,
    "required": ["objectsWithDetails"]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyLamps",
                "version": "1.5.7",
                "description": "Modifies Lamp elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "lampsWithDetails": {
            "type": "array",
            "description": "Array of elements to modify, with the fields to change. Only provided fields are changed; omitted fields are left as-is.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {"$ref": "#/ElementId", "description": "The element to modify."},
                    "coordinates": {"$ref": "#/Coordinate3D", "description": "The placement point; z is absolute."},
                    "dimensions": {"$ref": "#/Dimensions3D", "description": "The sizes along x, y and z: the parameters A, B and ZZYZX."},
                    "angle": {"type": "number", "description": "The rotation angle, in radians."},
                    "pen": {"type": "integer", "description": "The pen of the element."},
                    "lineTypeId": {"$ref": "#/AttributeId", "description": "The line type."},
                    "surfaceId": {"$ref": "#/AttributeId", "description": "The surface that overrides the library part's own."},
                    "sectionFillId": {"$ref": "#/AttributeId", "description": "The fill of the cut."},
                    "sectionFillPen": {"type": "integer", "description": "The pen of the cut fill."},
                    "sectionFillBackgroundPen": {"type": "integer", "description": "The background pen of the cut fill."},
                    "sectionContourPen": {"type": "integer", "description": "The pen of the cut contour."},
                    "useObjectPens": {"type": "boolean", "description": "Whether the library part's own pens are used."},
                    "useObjectLineTypes": {"type": "boolean", "description": "Whether the library part's own line types are used."},
                    "useObjectMaterials": {"type": "boolean", "description": "Whether the library part's own surfaces are used."},
                    "useObjectSectionAttributes": {"type": "boolean", "description": "Whether the library part's own cut attributes are used."},
                    "reflected": {"type": "boolean", "description": "Whether the element is mirrored."},
                    "useFixSize": {"type": "boolean", "description": "Whether the element has a fixed size."},
                    "fixPoint": {"type": "integer", "description": "The index of the hotspot kept fixed, counted from 0, not from 1."},
                    "offset": {"$ref": "#/Coordinate2D", "description": "The offset of the symbol's origin from the insertion point; Archicad keeps the library part's own hotspot offset whatever is sent."},
                    "useFixedAngle": {"type": "boolean", "description": "Whether the rotation angle is fixed; Archicad keeps its own value whatever is sent."},
                    "isAutoOnStoryVisibility": {"type": "boolean", "description": "Whether the story visibility is set automatically."},
                    "visibility": {"$ref": "#/StoryVisibility", "description": "The stories the element is shown on; only the given parts change."},
                    "linkToSettings": {"$ref": "#/LinkToSettings", "description": "The link of the element's home story; only the given parts change."},
                    "lightColor": {"$ref": "#/ColorRGB", "description": "The light colour; Archicad keeps the library part's own light colour whatever is sent."},
                    "lightIsOn": {"type": "boolean", "description": "Whether the light is switched on."}
                },
                "additionalProperties": false,
                "required": ["elementId"]
            }
        }
    },
    "additionalProperties": false,
    "required": ["lampsWithDetails"]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyTexts",
                "version": "1.5.9",
                "description": "Modifies standalone Text elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "textsWithDetails": {
            "type": "array",
            "description": "The texts to change and their new settings; the fields left out stay as they are.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The Text element to modify."
                    },
                    "coordinate": {
                        "$ref": "#/Coordinate3D",
                        "description": "The new position; z selects the story when floorIndex is omitted."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "Moves the text to this story.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "text": {
                        "type": "string",
                        "description": "The new content; CR LF and CR become LF."
                    },
                    "runs": {
                        "type": "array",
                        "description": "The new styled content, concatenated in order; it takes precedence over text.",
                        "items": {
                            "$ref": "#/TextRunDetails"
                        },
                        "minItems": 1
                    },
                    "style": {
                        "$ref": "#/TextStyleSettableDetails",
                        "description": "The style fields to change; a run-level field (pen, font, faces, height, effects) is laid over every run, keeping the characters and run boundaries."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "textsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyLabels",
                "version": "1.5.9",
                "description": "Modifies Label elements based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "labelsWithDetails": {
            "type": "array",
            "description": "The labels to change and their new settings; the fields left out stay as they are. The class of a label cannot be changed.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The Label to modify."
                    },
                    "text": {
                        "type": "string",
                        "description": "The new content of a Text-class label; CR LF and CR become LF."
                    },
                    "runs": {
                        "type": "array",
                        "description": "The new styled content of a Text-class label; it takes precedence over text.",
                        "items": {
                            "$ref": "#/TextRunDetails"
                        },
                        "minItems": 1
                    },
                    "style": {
                        "$ref": "#/TextStyleSettableDetails",
                        "description": "The text style of a Text-class label."
                    },
                    "symbolStyle": {
                        "$ref": "#/LabelSymbolStyleSettableDetails",
                        "description": "The text style of a Symbol-class label."
                    },
                    "leaderLine": {
                        "$ref": "#/LabelLeaderLineSettableDetails",
                        "description": "The leader line settings."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "labelsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyCurtainWalls",
                "version": "1.8.0",
                "description": "Modifies Curtain Wall elements in place, keeping their GUID, properties and classifications: the height, the bottom elevation and story, the reference line (with the same number of segments), and the column (primary) and row (secondary) pattern with its cell assignments, in the fields of CreateCurtainWalls.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "curtainWallsWithDetails": {
            "type": "array",
            "description": "Array of Curtain Wall elements to modify, with the fields to change. Only the given fields are changed; the others, and the frames and panels not affected by them, are left as they are. The fields are those of CreateCurtainWalls, so a curtain wall can be changed in place instead of being deleted and recreated, keeping its GUID, properties and classifications.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The curtain wall to change."
                    },
                    "coordinates": {
                        "type": "array",
                        "description": "The new 2D coordinates of the reference line of the curtain wall on the floor plan. Each pair of consecutive coordinates is one straight segment, so the number of coordinates must be the current number of segments plus one: the segments can be moved and resized, but not added or removed (a curved segment becomes straight).",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "zCoordinate": {
                        "type": "number",
                        "description": "The new Z coordinate (absolute elevation) of the bottom of the curtain wall. The home story is derived from it unless floorIndex is given too."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The new home story index. On its own it moves the curtain wall to that story, keeping its bottom offset from the story; with zCoordinate it pins the story the bottom elevation is measured from."
                    },
                    "height": {
                        "type": "number",
                        "description": "The new height of the curtain wall.",
                        "exclusiveMinimum": 0.0
                    },
                    "primaryPattern": {
                        "$ref": "#/CurtainWallPattern",
                        "description": "The new column pattern: the sizes of the columns along the segments (the primary grid). Applied to every segment of the curtain wall; the frames and panels are regenerated from it."
                    },
                    "secondaryPattern": {
                        "$ref": "#/CurtainWallPattern",
                        "description": "The new row pattern: the sizes of the rows from the bottom up (the secondary grid). Applied to every segment of the curtain wall; the frames and panels are regenerated from it."
                    },
                    "cells": {
                        "type": "array",
                        "description": "Assignment of panel and frame classes to the cells of the pattern unit of every segment, as in CreateCurtainWalls. Without a pattern change, a cell not listed here keeps its current assignment; with one, it takes the assignment of the first current cell.",
                        "items": {
                            "$ref": "#/CurtainWallPatternCell"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "curtainWallsWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ChangeTextContent",
                "version": "1.8.0",
                "description": "Replaces a range of the content of Text elements and text Labels, keeping the styles of the runs and the autotexts in the rest of the content.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "contentChanges": {
            "type": "array",
            "description": "The changes, applied in order: a later change of the same element counts in the content the earlier ones left.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "A Text element or a Label of the Text class."
                    },
                    "from": {
                        "type": "integer",
                        "description": "The position in the content where the replaced range starts.",
                        "minimum": 0,
                        "maximum": 2147483647
                    },
                    "range": {
                        "type": "integer",
                        "description": "The number of characters to replace; 0 inserts at from. The range may not reach over a line end into another paragraph.",
                        "minimum": 0,
                        "maximum": 2147483647
                    },
                    "content": {
                        "type": "string",
                        "description": "The new content of the range, without line ends; empty deletes the range. It takes the style of the character at from."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "from",
                    "range",
                    "content"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "contentChanges"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per change of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ModifyZones",
                "version": "1.8.0",
                "description": "Modifies Zone elements: name, number, category, zone stamp, height, base offset, top link and floor thickness.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "zonesWithDetails": {
            "type": "array",
            "description": "The zones to change and their new settings; the fields left out stay as they are.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The zone to modify."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the zone; at most 255 characters are kept."
                    },
                    "numberStr": {
                        "type": "string",
                        "description": "The number of the zone; at most 31 characters are kept."
                    },
                    "categoryAttributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The zone category."
                    },
                    "stampPosition": {
                        "$ref": "#/Coordinate2D",
                        "description": "The origin of the zone stamp."
                    },
                    "stampAngle": {
                        "type": "number",
                        "description": "The rotation of the zone stamp, in radians."
                    },
                    "fixedStampAngle": {
                        "type": "boolean",
                        "description": "Whether the stamp angle stays fixed when the zone is rotated."
                    },
                    "height": {
                        "type": "number",
                        "description": "The explicit height of the zone; unlinks its top.",
                        "exclusiveMinimum": 0.0
                    },
                    "bottomOffset": {
                        "type": "number",
                        "description": "The base level relative to the home story."
                    },
                    "topOffset": {
                        "type": "number",
                        "description": "The offset of the top from the linked top story (with a non-zero top link only)."
                    },
                    "relativeTopStory": {
                        "type": "number",
                        "description": "The top link as a count of stories above the home story; 0 for an explicit height."
                    },
                    "floorThickness": {
                        "type": "number",
                        "description": "The thickness of the floor finish.",
                        "minimum": 0.0
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "zonesWithDetails"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of the input, in the same order."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "MeasureTexts",
                "version": "1.7.3",
                "description": "Measures texts before placing them: the length of every line for a given font, style and height, on paper in millimetres or in the model at the current drawing scale, and the font's capital size factor.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "texts": {
            "type": "array",
            "description": "The texts to measure, one answer entry each, in input order.",
            "items": {
                "type": "object",
                "properties": {
                    "text": {
                        "type": "string",
                        "description": "The text; \"\\n\" separates lines, each measured on its own. CR LF and CR count as LF."
                    },
                    "fontIndex": {
                        "type": "integer",
                        "description": "The font index, as GetDetailsOfElements and GetFontsByName report it.",
                        "minimum": -32768,
                        "maximum": 32767
                    },
                    "fontName": {
                        "type": "string",
                        "description": "The font name as Archicad's font list carries it; matched exactly first, then case-insensitively. It wins over fontIndex."
                    },
                    "height": {
                        "type": "number",
                        "description": "The character height in millimetres, as a Text's height."
                    },
                    "bold": {
                        "type": "boolean",
                        "description": "Bold face; false unless given."
                    },
                    "italic": {
                        "type": "boolean",
                        "description": "Italic face; false unless given."
                    },
                    "underline": {
                        "type": "boolean",
                        "description": "Underlined; false unless given."
                    },
                    "slant": {
                        "type": "number",
                        "description": "The slant angle of the characters in radians; pi/2 (upright) unless given."
                    },
                    "inModelUnits": {
                        "type": "boolean",
                        "description": "true: the lengths are model distances at the current drawing scale; false (the default): lengths on paper in millimetres."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "text",
                    "height"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "texts"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "measurements": {
            "type": "array",
            "description": "One measurement or error item per input text, in the same order.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "length": {
                                "type": "number",
                                "description": "The length of the longest line."
                            },
                            "longestLineIndex": {
                                "type": "integer",
                                "description": "The zero-based index of the longest line; the first of them on a tie."
                            },
                            "lineLengths": {
                                "type": "array",
                                "description": "The length of every line, in order; 0 for an empty line.",
                                "items": {
                                    "type": "number"
                                }
                            },
                            "capitalSizeFactor": {
                                "type": "number",
                                "description": "The ratio of the font's capital size to its typographic size; absent when Archicad does not give it for the font."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "length",
                            "longestLineIndex",
                            "lineLengths"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "measurements"
    ]
}
            },{
                "name": "GetElementPreviewImage",
                "version": "1.2.7",
                "description": "Returns the preview image of the given element.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementId": {
            "$ref": "#/ElementId"
        },
        "imageType": {
            "type": "string",
            "enum": [
                "2D",
                "Section",
                "3D"
            ],
            "description": "The type of the preview image. Default is 3D."
        },
        "format": {
            "type": "string",
            "enum": [
                "png",
                "jpg"
            ],
            "description": "The image format. Default is png."
        },
        "width": {
            "type": "integer",
            "minimum": 1,
            "maximum": 4096,
            "description": "The width of the preview image in pixels. Default is 128."
        },
        "height": {
            "type": "integer",
            "minimum": 1,
            "maximum": 4096,
            "description": "The height of the preview image in pixels. Default is 128."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementId"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "previewImage": {
                    "type": "string",
                    "description": "The base64 encoded preview image."
                }
            },
            "additionalProperties": false,
            "required": [
                "previewImage"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetRoomImage",
                "version": "1.2.7",
                "description": "Returns the room image of the given zone.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "zoneId": {
            "$ref": "#/ElementId"
        },
        "format": {
            "type": "string",
            "enum": [
                "png",
                "jpg"
            ],
            "description": "The image format. Default is png."
        },
        "width": {
            "type": "integer",
            "minimum": 1,
            "maximum": 4096,
            "description": "The width of the preview image in pixels. Default is 256."
        },
        "height": {
            "type": "integer",
            "minimum": 1,
            "maximum": 4096,
            "description": "The height of the preview image in pixels. Default is 256."
        },
        "offset": {
            "type": "number",
            "description": "Offset of the clip polygon from the edge of the zone. Default is 0.001."
        },
        "scale": {
            "type": "number",
            "description": "Scale of the view (e.g. 0.005 for 1:200). Default is 0.005."
        },
        "backgroundColor": {
            "type": "object",
            "description": "Background color of the generated image. Default is white (1.0, 1.0, 1.0).",
            "properties": {
                "red": {
                    "type": "number"
                },
                "green": {
                    "type": "number"
                },
                "blue": {
                    "type": "number"
                }
            },
            "additionalProperties": false
        }
    },
    "additionalProperties": false,
    "required": [
        "zoneId"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "roomImage": {
                    "type": "string",
                    "description": "The base64 encoded room image."
                }
            },
            "additionalProperties": false,
            "required": [
                "roomImage"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetElementNotificationClient",
                "version": "1.2.8",
                "description": "Sets up a new notification client to receive element events. Each event is posted as JSON to /element_notification on the client (host and port); registering the same host and port again changes which events it receives.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "host": {
            "type": "string",
            "description": "Host address of the client: a host name, an IPv4 address or a bracketed IPv6 address. The local machine (localhost) when omitted."
        },
        "port": {
            "type": "integer",
            "description": "Port number of the client (1 to 65535)."
        },
        "notifyOnNewElement": {
            "type": "boolean",
            "description": "Notify on creation of a new element. Default is true."
        },
        "notifyOnModificationOfAnElement": {
            "type": "boolean",
            "description": "Notify on modification or deletion of an element. Default is true."
        },
        "notifyOnReservationChanges": {
            "type": "boolean",
            "description": "Notify on reservation changes of an element. Default is true."
        }
    },
    "additionalProperties": false,
    "required": [
        "port"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RemoveElementNotificationClient",
                "version": "1.2.8",
                "description": "Removes an element notification client. The client is named by the host and port it was registered with.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "host": {
            "type": "string",
            "description": "Host address of the client: a host name, an IPv4 address or a bracketed IPv6 address. The local machine (localhost) when omitted."
        },
        "port": {
            "type": "integer",
            "description": "Port number of the client (1 to 65535)."
        }
    },
    "additionalProperties": false,
    "required": [
        "port"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RegularizePolygons",
                "version": "1.7.3",
                "description": "Regularizes polygons with Archicad's own polygon regularization, before they are used to create slabs, zones or fills: removes duplicate points, fixes the orientation, resolves self-intersections and touching holes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "polygons": {
            "type": "array",
            "description": "The polygons to regularize, in the format of CreateSlabs (polygonCoordinates, polygonArcs, holes). For CreateHatches, pass the outline of a result as its coordinates and arcs.",
            "items": {
                "type": "object",
                "properties": {
                    "polygonCoordinates": {
                        "type": "array",
                        "description": "The 2D coordinates of the outline. A last coordinate equal to the first is ignored.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 3
                    },
                    "polygonArcs": {
                        "type": "array",
                        "description": "Arcs of the outline.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    },
                    "holes": {
                        "$ref": "#/Holes2D"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "polygonCoordinates"
                ]
            }
        },
        "withAncestry": {
            "type": "boolean",
            "description": "Also return for every vertex and edge of the results which input vertex or edge it came from. Optional, false by default."
        }
    },
    "additionalProperties": false,
    "required": [
        "polygons"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "results": {
            "type": "array",
            "description": "One item per input polygon, in the order of the request.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "polygons": {
                                "type": "array",
                                "description": "The valid polygons Archicad made of the input: none, one or more.",
                                "items": {
                                    "type": "object",
                                    "description": "A valid polygon made of the input.",
                                    "properties": {
                                        "polygonCoordinates": {
                                            "type": "array",
                                            "description": "The outline's coordinates, without a closing coordinate.",
                                            "items": {
                                                "$ref": "#/Coordinate2D"
                                            }
                                        },
                                        "polygonArcs": {
                                            "type": "array",
                                            "description": "The outline's arcs.",
                                            "items": {
                                                "$ref": "#/PolyArc"
                                            }
                                        },
                                        "holes": {
                                            "type": "array",
                                            "description": "The holes of the polygon.",
                                            "items": {
                                                "type": "object",
                                                "properties": {
                                                    "polygonOutline": {
                                                        "type": "array",
                                                        "description": "The hole's coordinates, without a closing coordinate.",
                                                        "items": {
                                                            "$ref": "#/Coordinate2D"
                                                        }
                                                    },
                                                    "polygonArcs": {
                                                        "type": "array",
                                                        "description": "The hole's arcs.",
                                                        "items": {
                                                            "$ref": "#/PolyArc"
                                                        }
                                                    }
                                                },
                                                "additionalProperties": false,
                                                "required": [
                                                    "polygonOutline"
                                                ]
                                            }
                                        },
                                        "ancestry": {
                                            "type": "object",
                                            "description": "Where each vertex and edge of this polygon came from.",
                                            "properties": {
                                                "contours": {
                                                    "type": "array",
                                                    "description": "One item per contour of this polygon, the outline first, then the holes in order.",
                                                    "items": {
                                                        "type": "object",
                                                        "properties": {
                                                            "vertices": {
                                                                "type": "array",
                                                                "description": "The input vertex of each vertex.",
                                                                "items": {
                                                                    "type": "object",
                                                                    "description": "An input vertex or edge: the contour (0 the outline, k the hole at index k-1 of the request) and the vertex or edge in it; both -1 when Archicad created it.",
                                                                    "properties": {
                                                                        "contourIndex": {
                                                                            "type": "integer",
                                                                            "description": "The input contour: 0 the outline, k the hole at index k-1."
                                                                        },
                                                                        "index": {
                                                                            "type": "integer",
                                                                            "description": "The vertex or edge in the input contour (edge i runs from vertex i to the next one)."
                                                                        }
                                                                    },
                                                                    "additionalProperties": false,
                                                                    "required": [
                                                                        "contourIndex",
                                                                        "index"
                                                                    ]
                                                                }
                                                            },
                                                            "edges": {
                                                                "type": "array",
                                                                "description": "The input edge of each edge.",
                                                                "items": {
                                                                    "type": "object",
                                                                    "description": "An input vertex or edge: the contour (0 the outline, k the hole at index k-1 of the request) and the vertex or edge in it; both -1 when Archicad created it.",
                                                                    "properties": {
                                                                        "contourIndex": {
                                                                            "type": "integer",
                                                                            "description": "The input contour: 0 the outline, k the hole at index k-1."
                                                                        },
                                                                        "index": {
                                                                            "type": "integer",
                                                                            "description": "The vertex or edge in the input contour (edge i runs from vertex i to the next one)."
                                                                        }
                                                                    },
                                                                    "additionalProperties": false,
                                                                    "required": [
                                                                        "contourIndex",
                                                                        "index"
                                                                    ]
                                                                }
                                                            }
                                                        },
                                                        "additionalProperties": false,
                                                        "required": [
                                                            "vertices",
                                                            "edges"
                                                        ]
                                                    }
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "contours"
                                            ]
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "polygonCoordinates",
                                        "holes"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "polygons"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "results"
    ]
}
            },{
                "name": "RegularizePolylines",
                "version": "1.7.3",
                "description": "Regularizes polylines with Archicad's own polyline regularization: removes repeated consecutive points.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "polylines": {
            "type": "array",
            "description": "The polylines to regularize, in the format of CreatePolylines.",
            "items": {
                "type": "object",
                "properties": {
                    "coordinates": {
                        "type": "array",
                        "description": "The 2D coordinates of the polyline.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        },
                        "minItems": 2
                    },
                    "arcs": {
                        "type": "array",
                        "description": "The arcs of the polyline.",
                        "items": {
                            "$ref": "#/PolyArc"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "coordinates"
                ]
            }
        },
        "withAncestry": {
            "type": "boolean",
            "description": "Also return for every point and segment of the results which input point or segment it came from. Optional, false by default."
        }
    },
    "additionalProperties": false,
    "required": [
        "polylines"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "results": {
            "type": "array",
            "description": "One item per input polyline, in the order of the request.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "coordinates": {
                                "type": "array",
                                "description": "The coordinates of the regularized polyline; empty when nothing valid is left.",
                                "items": {
                                    "$ref": "#/Coordinate2D"
                                }
                            },
                            "arcs": {
                                "type": "array",
                                "description": "The arcs of the regularized polyline.",
                                "items": {
                                    "$ref": "#/PolyArc"
                                }
                            },
                            "ancestry": {
                                "type": "object",
                                "description": "Where each point and segment of the result came from.",
                                "properties": {
                                    "vertices": {
                                        "type": "array",
                                        "description": "The input point of each point.",
                                        "items": {
                                            "type": "object",
                                            "description": "An input point or segment, -1 when Archicad created it.",
                                            "properties": {
                                                "index": {
                                                    "type": "integer",
                                                    "description": "The input point, or the input segment (segment i runs from point i to point i+1)."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "index"
                                            ]
                                        }
                                    },
                                    "edges": {
                                        "type": "array",
                                        "description": "The input segment of each segment.",
                                        "items": {
                                            "type": "object",
                                            "description": "An input point or segment, -1 when Archicad created it.",
                                            "properties": {
                                                "index": {
                                                    "type": "integer",
                                                    "description": "The input point, or the input segment (segment i runs from point i to point i+1)."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "index"
                                            ]
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "vertices",
                                    "edges"
                                ]
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "coordinates",
                            "arcs"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "results"
    ]
}
            }]
        },{
            "name": "Element grouping Commands",
            "commands": [{
                "name": "CreateGroups",
                "version": "1.4.0",
                "description": "Creates groups of the passed elements",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementGroups": {
            "type": "array",
            "description": "The groups to create.",
            "items": {
                "$ref": "#/ElementGroupParameters"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "groupGuids": {
                    "type": "array",
                    "description": "The new groups, one per input item.",
                    "items": {
                        "$ref": "#/GroupIdOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "groupGuids"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UngroupElements",
                "version": "1.7.3",
                "description": "Ungroups the given groups one level, like Edit > Grouping > Ungroup: each group is dissolved, the elements and subgroups it directly contains stay.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "groups": {
            "type": "array",
            "description": "The groups to dissolve.",
            "items": {
                "$ref": "#/GroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "groups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetGroupsOfElements",
                "version": "1.5.6",
                "description": "Gets the identifier of the group that directly contains each given element.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "groupGuids": {
                    "type": "array",
                    "description": "The group of each element.",
                    "items": {
                        "$ref": "#/GroupIdOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "groupGuids"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementsOfGroups",
                "version": "1.5.6",
                "description": "Gets the elements directly contained by each given group.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "groups": {
            "type": "array",
            "description": "The groups.",
            "items": {
                "$ref": "#/GroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "groups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elementsOfGroups": {
                    "type": "array",
                    "description": "The direct members of each group.",
                    "items": {
                        "$ref": "#/ElementsWrapperOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "elementsOfGroups"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetMainGroups",
                "version": "1.8.0",
                "description": "Gets the top level group of each given group.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "groups": {
            "type": "array",
            "description": "The groups.",
            "items": {
                "$ref": "#/GroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "groups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "mainGroups": {
                    "type": "array",
                    "description": "The top level group of each group.",
                    "items": {
                        "$ref": "#/GroupIdOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "mainGroups"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetAllElementsOfGroups",
                "version": "1.8.0",
                "description": "Gets all the elements of each given group, including the elements of its nested groups.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "groups": {
            "type": "array",
            "description": "The groups.",
            "items": {
                "$ref": "#/GroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "groups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elementsOfGroups": {
                    "type": "array",
                    "description": "The elements of each group and of its nested groups.",
                    "items": {
                        "$ref": "#/ElementsWrapperOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "elementsOfGroups"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetAutoGroupMode",
                "version": "1.8.0",
                "description": "Gets the current state of the Auto Group mode.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "autoGroup": {
                    "type": "boolean",
                    "description": "Whether Auto Group is on."
                }
            },
            "additionalProperties": false,
            "required": [
                "autoGroup"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementSetData",
                "version": "1.8.0",
                "description": "Gets the elements and the custom data of each given element set.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementSets": {
            "type": "array",
            "description": "The element sets to read.",
            "items": {
                "type": "object",
                "properties": {
                    "elementSetId": {
                        "type": "object",
                        "description": "The identifier of an element set.",
                        "properties": {
                            "guid": {
                                "$ref": "#/Guid"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "guid"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementSetId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementSets"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementSets": {
            "type": "array",
            "description": "The elements and user data of each element set, aligned with the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elements": {
                                "$ref": "#/Elements"
                            },
                            "userData": {
                                "type": "object",
                                "description": "The user data block of the element set.",
                                "properties": {
                                    "dataVersion": {
                                        "type": "integer",
                                        "description": "The layout version of the user data, as its writer chose it."
                                    },
                                    "platformSign": {
                                        "type": "integer",
                                        "minimum": 0,
                                        "maximum": 65535,
                                        "description": "The byte order mark of the writer's platform."
                                    },
                                    "data": {
                                        "type": "string",
                                        "description": "The bytes of the user data, base64 encoded in one line; empty when there are none."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "dataVersion",
                                    "platformSign",
                                    "data"
                                ]
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elements",
                            "userData"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementSets"
    ]
}
            },{
                "name": "GetUserDataOfGroups",
                "version": "1.7.3",
                "description": "Gets the user data an add-on attached to each given group: its version, platform sign, flags and bytes (base64 encoded), and, when its version is 1 (the layout SetUserDataOfGroups writes), its key-value pairs.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "groups": {
            "type": "array",
            "description": "The groups.",
            "items": {
                "$ref": "#/GroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "groups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "userDataOfGroups": {
                    "type": "array",
                    "description": "The user data of each group.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "userData": {
                                        "type": "object",
                                        "properties": {
                                            "dataVersion": {
                                                "type": "integer",
                                                "description": "The layout version chosen by the writer."
                                            },
                                            "platformSign": {
                                                "type": "integer",
                                                "minimum": 0,
                                                "maximum": 65535,
                                                "description": "The byte order mark of the writer's platform."
                                            },
                                            "flags": {
                                                "type": "integer",
                                                "description": "The fill-with and pick-up flags."
                                            },
                                            "data": {
                                                "type": "string",
                                                "description": "The data bytes, base64 encoded without line breaks; empty when there are none."
                                            },
                                            "pairs": {
                                                "$ref": "#/UserDataPairs",
                                                "description": "The key-value pairs, when the version is 1."
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "dataVersion",
                                            "platformSign",
                                            "flags",
                                            "data"
                                        ]
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "userData"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "userDataOfGroups"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetUserDataOfGroups",
                "version": "1.8.0",
                "description": "Stores string values under keys in the user data of groups, for scripts to keep their own state on a group.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "groups": {
            "type": "array",
            "description": "The groups to store the pairs on.",
            "items": {
                "$ref": "#/GroupIdArrayItem"
            },
            "minItems": 1
        },
        "pairs": {
            "$ref": "#/UserDataPairs",
            "description": "The pairs to set: an existing key takes the new value, a new key is appended."
        },
        "keysToDelete": {
            "$ref": "#/UserDataKeysToDelete",
            "description": "The keys to remove after the pairs are set."
        }
    },
    "additionalProperties": false,
    "required": [
        "groups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetSuspendGroupsMode",
                "version": "1.5.6",
                "description": "Gets the current state of the Suspend Groups mode.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "suspendGroups": {
                    "type": "boolean",
                    "description": "Whether Suspend Groups is on."
                }
            },
            "additionalProperties": false,
            "required": [
                "suspendGroups"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetSuspendGroupsMode",
                "version": "1.5.6",
                "description": "Turns the Suspend Groups mode on or off.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "suspendGroups": {
            "type": "boolean",
            "description": "true: suspend the groups; false: groups act as units again."
        }
    },
    "additionalProperties": false,
    "required": [
        "suspendGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResult": {
                    "$ref": "#/ExecutionResult"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResult"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateElementSets",
                "version": "1.8.0",
                "description": "Creates element sets of the given elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementSets": {
            "type": "array",
            "description": "The element sets to create.",
            "items": {
                "type": "object",
                "properties": {
                    "elements": {
                        "$ref": "#/Elements",
                        "description": "The elements of the set."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elements"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementSets"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elementSets": {
                    "type": "array",
                    "description": "The identifier of each new element set, or the error of the item, in the order of the input.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "elementSetId": {
                                        "type": "object",
                                        "description": "The identifier of an element set.",
                                        "properties": {
                                            "guid": {
                                                "$ref": "#/Guid"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "guid"
                                        ]
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "elementSetId"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "elementSets"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteElementSets",
                "version": "1.8.0",
                "description": "Deletes the given element sets.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementSets": {
            "type": "array",
            "description": "The element sets to delete.",
            "items": {
                "type": "object",
                "properties": {
                    "elementSetId": {
                        "type": "object",
                        "description": "The identifier of an element set.",
                        "properties": {
                            "guid": {
                                "$ref": "#/Guid"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "guid"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementSetId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementSets"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetElementSetsOfElements",
                "version": "1.7.3",
                "description": "Gets the element sets that contain each given element.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements whose element sets are returned."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementSetsOfElements": {
            "type": "array",
            "description": "The element sets of this add-on that contain each element, aligned with the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementSets": {
                                "type": "array",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementSetId": {
                                            "type": "object",
                                            "description": "The identifier of an element set.",
                                            "properties": {
                                                "guid": {
                                                    "$ref": "#/Guid"
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "guid"
                                            ]
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementSetId"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementSets"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementSetsOfElements"
    ]
}
            }]
        },{
            "name": "Favorites Commands",
            "commands": []
        },{
            "name": "Property Commands",
            "commands": [{
                "name": "GetAllProperties",
                "version": "1.1.3",
                "description": "Returns all user defined and built-in properties. Optionally only the given properties or property types, and without the availability lists.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "properties": {
            "$ref": "#/PropertyIds",
            "description": "Returns only the definitions of these properties. Identifiers not found in the project are left out of the response. All properties are returned when omitted."
        },
        "propertyTypes": {
            "type": "array",
            "description": "Returns only the properties of these types. All types are returned when omitted.",
            "items": {
                "type": "string",
                "enum": [
                    "StaticBuiltIn",
                    "DynamicBuiltIn",
                    "Custom"
                ]
            }
        },
        "includeAvailability": {
            "type": "boolean",
            "description": "Adds the availability list (the classification items a custom property is available for) to each custom property. Default is true."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "properties": {
                    "type": "array",
                    "description": "The definitions that pass the filters, grouped by property group in the order of the groups.",
                    "items": {
                        "$ref": "#/PropertyDetails"
                    }
                },
                "propertyGroups": {
                    "type": "array",
                    "description": "Every property group, including empty ones.",
                    "items": {
                        "$ref": "#/PropertyGroupDetails"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "properties"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetPropertyValuesOfElements",
                "version": "1.0.6",
                "description": "Returns the property values of the elements for the given property. The values are texts, one list per element in the order of the given properties, with an error in place of each value that cannot be read.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        },
        "properties": {
            "$ref": "#/PropertyIds"
        },
        "includeAvailability": {
            "type": "boolean",
            "description": "Adds isAvailable to each property value or error, telling whether the property is available for the element (for example by its classification). Default is false."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "properties"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "propertyValuesForElements": {
            "type": "array",
            "description": "The order of the outer list is that of the given elements. The order of the inner lists are that of the given properties.",
            "items": {
                "$ref": "#/PropertyValuesOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyValuesForElements"
    ]
}
            },{
                "name": "SetPropertyValuesOfElements",
                "version": "1.0.6",
                "description": "Sets the property values of elements. Each item is written on its own, in one undo step: an item that fails leaves the others written.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementPropertyValues": {
            "$ref": "#/ElementPropertyValues"
        }
    },
    "additionalProperties": false,
    "required": [
        "elementPropertyValues"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetPropertyValuesOfAttributes",
                "version": "1.1.8",
                "description": "Returns the property values of the attributes for the given property.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes to read, in the order of the answer."
        },
        "properties": {
            "$ref": "#/PropertyIds",
            "description": "The properties to read, in the order of each attribute's values."
        },
        "includeStatus": {
            "type": "boolean",
            "description": "If true, each item also tells whether the property is available, editable and visible for the attribute, and a property without an available value is returned with its status and without a value instead of as an error. The default is false."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds",
        "properties"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "propertyValuesForAttributes": {
            "type": "array",
            "description": "The order of the outer list is that of the given attributes. The order of the inner lists are that of the given properties.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "propertyValues": {
                                "type": "array",
                                "items": {
                                    "oneOf": [
                                        {
                                            "$ref": "#/PropertyValueArrayItem"
                                        },
                                        {
                                            "type": "object",
                                            "description": "A property value with its status, returned when includeStatus is true.",
                                            "properties": {
                                                "propertyValue": {
                                                    "$ref": "#/PropertyValue",
                                                    "description": "Missing when the value is not available or not evaluated."
                                                },
                                                "isAvailable": {
                                                    "type": "boolean",
                                                    "description": "Whether the property definition is available for the attribute."
                                                },
                                                "isEditable": {
                                                    "type": "boolean",
                                                    "description": "Whether the value of the property is editable for the attribute."
                                                },
                                                "isVisible": {
                                                    "type": "boolean",
                                                    "description": "Whether the property definition is visible for the attribute."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "isAvailable",
                                                "isEditable",
                                                "isVisible"
                                            ]
                                        },
                                        {
                                            "$ref": "#/ErrorItem"
                                        }
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "propertyValues"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyValuesForAttributes"
    ]
}
            },{
                "name": "SetPropertyValuesOfAttributes",
                "version": "1.1.8",
                "description": "Sets the property values of attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributePropertyValues": {
            "$ref": "#/AttributePropertyValues",
            "description": "The values to write, one attribute, property and value per item."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributePropertyValues"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetBuiltInPropertyValuesOfAttributes",
                "version": "1.8.0",
                "description": "Sets built-in property values of attributes, writing the values of each attribute together.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributes": {
            "type": "array",
            "description": "The attributes and the built-in property values to set on each.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "properties": {
                        "type": "array",
                        "description": "The built-in property values to set on the attribute.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "propertyId": {
                                    "$ref": "#/PropertyId"
                                },
                                "propertyValue": {
                                    "$ref": "#/PropertyValue"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "propertyId",
                                "propertyValue"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "properties"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per given property value, attribute by attribute, in the order of the input. The values of one attribute are written together, so an error of that write is the result of each of them."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetPropertyDefinitionsOfAttributes",
                "version": "1.7.3",
                "description": "Returns the property definitions of the given attributes (for example Building Materials): the user defined, the fundamental built-in, or all of them.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes whose property definitions are returned."
        },
        "filter": {
            "type": "string",
            "enum": [
                "UserDefined",
                "FundamentalBuiltIn",
                "All"
            ],
            "description": "Which property definitions to return: the user defined (custom) ones, the fundamental built-in ones, or all of them. The default is UserDefined."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "propertyDefinitionsOfAttributes": {
            "type": "array",
            "description": "The property definitions of each attribute, in the order of the given attributes.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "propertyIds": {
                                "$ref": "#/PropertyIds"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "propertyIds"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyDefinitionsOfAttributes"
    ]
}
            },{
                "name": "GetPropertiesOfToolDefaults",
                "version": "1.8.0",
                "description": "Returns the property definitions of the tool defaults (the settings new elements get) of the given element types, filtered by kind (all by default), and optionally the value of each property in the tool default.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types whose tool defaults (the settings new elements get) are read.",
            "items": {
                "$ref": "#/ElementType"
            }
        },
        "filter": {
            "type": "string",
            "description": "Which property definitions to return: the user defined (custom) ones, the fundamental built-in ones, the user level built-in ones, or all of them. The default is All. From Archicad 28 the API no longer separates the two kinds of built-in properties, so there FundamentalBuiltIn and UserLevelBuiltIn both return every built-in property.",
            "enum": [
                "UserDefined",
                "FundamentalBuiltIn",
                "UserLevelBuiltIn",
                "All"
            ]
        },
        "includeValues": {
            "type": "boolean",
            "description": "Adds the value of each property in the tool default (propertyValue), or an error in its place when it has none. Default is false."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "propertiesOfToolDefaults": {
            "type": "array",
            "description": "The properties of the tool defaults of each element type, in the order of the given element types. Invalid element types are represented by error objects.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "properties": {
                                "type": "array",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "propertyId": {
                                            "$ref": "#/PropertyId"
                                        },
                                        "propertyName": {
                                            "type": "string"
                                        },
                                        "propertyGroupId": {
                                            "$ref": "#/PropertyGroupId"
                                        },
                                        "propertyValue": {
                                            "$ref": "#/PropertyValue",
                                            "description": "The value in the tool default, in the format of GetPropertyValuesOfElements. Only returned when includeValues is true."
                                        },
                                        "error": {
                                            "$ref": "#/Error",
                                            "description": "Why the value could not be read. Only returned when includeValues is true."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "propertyId",
                                        "propertyName",
                                        "propertyGroupId"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "properties"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertiesOfToolDefaults"
    ]
}
            },{
                "name": "AddPropertyToAttributes",
                "version": "1.7.3",
                "description": "Makes an existing custom property available for the given attributes (for example Building Materials), in one undo step. Available in Archicad 25, 26 and 27 only.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyId": {
            "$ref": "#/PropertyId",
            "description": "An existing custom property. Create it first with CreatePropertyDefinitions if needed."
        },
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes (for example Building Materials) to make the property available for."
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyId",
        "attributeIds"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RemovePropertyFromAttributes",
                "version": "1.7.3",
                "description": "Makes a custom property unavailable for the given attributes (for example Building Materials), in one undo step. Available in Archicad 25, 26 and 27 only.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyId": {
            "$ref": "#/PropertyId"
        },
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes (for example Building Materials) to make the property unavailable for."
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyId",
        "attributeIds"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "CreatePropertyGroups",
                "version": "1.0.7",
                "description": "Creates Property Groups based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyGroups": {
            "type": "array",
            "description": "The parameters of the new property groups.",
            "items": {
                "$ref": "#/PropertyGroupArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "propertyGroupIds": {
                    "type": "array",
                    "description": "The identifiers of the created property groups.",
                    "items": {
                        "$ref": "#/PropertyGroupIdOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "propertyGroupIds"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeletePropertyGroups",
                "version": "1.0.9",
                "description": "Deletes the given Custom Property Groups.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyGroupIds": {
            "type": "array",
            "description": "The identifiers of property groups to delete.",
            "items": {
                "$ref": "#/PropertyGroupIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyGroupIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreatePropertyDefinitions",
                "version": "1.0.9",
                "description": "Creates Custom Property Definitions based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyDefinitions": {
            "type": "array",
            "description": "The parameters of the new properties.",
            "items": {
                "$ref": "#/PropertyDefinitionArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyDefinitions"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "propertyIds": {
                    "$ref": "#/PropertyIdOrErrorArray",
                    "description": "The identifier of each new property, or the error of its item, in the order of the input."
                }
            },
            "additionalProperties": false,
            "required": [
                "propertyIds"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeletePropertyDefinitions",
                "version": "1.0.9",
                "description": "Deletes the given Custom Property Definitions.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyIds": {
            "type": "array",
            "description": "The identifiers of properties to delete.",
            "items": {
                "$ref": "#/PropertyIdArrayItem"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UpdatePropertyDefinitions",
                "version": "1.5.4",
                "description": "Updates existing Custom Property Definitions in place, keeping their guid: name, description, group, default value or expressions, availability, and enum options (add, rename, remove, reorder).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyDefinitions": {
            "type": "array",
            "description": "The property definitions to update. Only the fields given change; the definition keeps its guid, so element values survive.",
            "items": {
                "$ref": "#/PropertyDefinitionUpdate"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyDefinitions"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UpdatePropertyGroups",
                "version": "1.6.0",
                "description": "Updates the name and/or description of existing Custom Property Groups, keeping their guid.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "propertyGroups": {
            "type": "array",
            "description": "The custom property groups to update. Only the fields given change.",
            "items": {
                "$ref": "#/PropertyGroupUpdate"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "propertyGroups"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ImportPropertiesXml",
                "version": "1.6.0",
                "description": "Imports a Property Manager XML export, with the given policy for names that already exist. Returns the property definitions it created and removed.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "xml": {
            "type": "string",
            "description": "A Property Manager export (XML) to import."
        },
        "conflictPolicy": {
            "$ref": "#/PropertyImportConflictPolicy",
            "description": "What happens to a definition of the XML whose name the project already has."
        }
    },
    "additionalProperties": false,
    "required": [
        "xml",
        "conflictPolicy"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResult": {
            "$ref": "#/ExecutionResult"
        },
        "created": {
            "type": "array",
            "description": "The guids of the custom property definitions that exist after the import and did not before, group by group. Empty when the definitions could not be listed.",
            "items": {
                "$ref": "#/GuidId"
            }
        },
        "removed": {
            "type": "array",
            "description": "The guids of the custom property definitions that existed before the import and do not after. Empty when the definitions could not be listed.",
            "items": {
                "$ref": "#/GuidId"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResult",
        "created",
        "removed"
    ]
}
            },{
                "name": "ModifyPropertyValueOfElements",
                "version": "1.8.0",
                "description": "Sets one property value on all the given elements in a single step. The value is converted once and written to every element in one Archicad call: when the property is not available for one of the elements, the command fails and no element changes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "type": "array",
            "description": "The elements to set the value on. The property must be available for every one of them.",
            "items": {
                "$ref": "#/ElementIdArrayItem"
            }
        },
        "propertyId": {
            "$ref": "#/PropertyId"
        },
        "propertyValue": {
            "$ref": "#/PropertyValue"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "propertyId",
        "propertyValue"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetPropertyAvailabilityOfDefaults",
                "version": "1.8.0",
                "description": "Tells whether the given properties are available and whether they are visible in the current tool default of an element type, before creating new elements. It checks the native tool default only, not a Favorite that is not applied. Unknown properties are reported as errors, not as unavailable. Available from Archicad 26.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementType": {
            "$ref": "#/ElementType",
            "description": "The element type whose current tool default is checked. This is the native tool default, a Favorite counts only after it was applied."
        },
        "properties": {
            "$ref": "#/PropertyIds",
            "description": "The properties to check."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementType",
        "properties"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "propertyAvailabilities": {
                    "type": "array",
                    "description": "The order is that of the given properties.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "available": {
                                        "type": "boolean",
                                        "description": "Whether the property is available for the tool default of the element type."
                                    },
                                    "visible": {
                                        "type": "boolean",
                                        "description": "Whether the property is visible for the tool default of the element type."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "available",
                                    "visible"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "propertyAvailabilities"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "MakePropertyAvailableForElements",
                "version": "1.7.3",
                "description": "Makes a property definition available for all the given elements. Available only in Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to make the property available for."
        },
        "propertyId": {
            "$ref": "#/PropertyId"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "propertyId"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "MakePropertyUnavailableForElements",
                "version": "1.7.3",
                "description": "Makes a property definition unavailable for all the given elements. Available only in Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to make the property unavailable for."
        },
        "propertyId": {
            "$ref": "#/PropertyId"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "propertyId"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            }]
        },{
            "name": "Classification Commands",
            "commands": [{
                "name": "GetClassificationsOfElements",
                "version": "1.0.7",
                "description": "Returns the classification of the given elements in the given classification systems. It works for subelements of hierarchal elements also.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        },
        "classificationSystemIds": {
            "$ref": "#/ClassificationSystemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements",
        "classificationSystemIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementClassifications": {
            "$ref": "#/ElementClassificationsOrErrors",
            "description": "Order of the ids are the same as in the input. Non-existing elements or non-existing classification systems are represented by error objects."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementClassifications"
    ]
}
            },{
                "name": "GetElementsByClassification",
                "version": "1.8.0",
                "description": "Returns the elements classified with the given classification items, one list per item, so elements can be filtered by classification in a single call.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationItemIds": {
            "$ref": "#/ClassificationItemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationItemIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementsOfClassificationItems": {
            "type": "array",
            "description": "The elements classified with each classification item, aligned with the input, or an error for a non-existing classification item.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elements": {
                                "$ref": "#/Elements"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elements"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementsOfClassificationItems"
    ]
}
            },{
                "name": "SetClassificationsOfElements",
                "version": "1.0.7",
                "description": "Sets the classifications of elements. In order to set the classification of an element to unclassified, omit the classificationItemId field. It works for subelements of hierarchal elements also.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementClassifications": {
            "$ref": "#/ElementClassifications"
        }
    },
    "additionalProperties": false,
    "required": [
        "elementClassifications"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetClassificationsOfAttributes",
                "version": "1.8.0",
                "description": "Returns the classifications of the given attributes (building materials, composites, surfaces, etc.) in every classification system they are classified in.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeClassifications": {
            "type": "array",
            "description": "The classifications of the attributes, in the order of the input. A non-existing attribute is represented by an error object.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "classificationIds": {
                                "type": "array",
                                "description": "The classification of the attribute in every classification system it is classified in.",
                                "items": {
                                    "$ref": "#/ClassificationId"
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "classificationIds"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeClassifications"
    ]
}
            },{
                "name": "SetClassificationsOfAttributes",
                "version": "1.8.0",
                "description": "Sets the classifications of attributes (building materials, composites, surfaces, etc.). The given item replaces the attribute's current item in the same classification system. In order to set the classification of an attribute to unclassified in a system, omit the classificationItemId field.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeClassifications": {
            "type": "array",
            "description": "The classifications to set, one per attribute and classification system.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "classificationId": {
                        "$ref": "#/ClassificationId",
                        "description": "The classification to set. The item replaces the attribute's current item in the same classification system. If the classificationItemId field is omitted, the attribute becomes unclassified in the given system."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "classificationId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeClassifications"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetClassificationOfAttributesInSystem",
                "version": "1.8.0",
                "description": "Returns the classification of the given attributes (for example Building Materials) in the given classification system. classificationItemId is omitted for an unclassified attribute.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "classificationSystemId": {
            "$ref": "#/ClassificationSystemId"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds",
        "classificationSystemId"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "attributeClassifications": {
                    "$ref": "#/ClassificationIdsOrErrors",
                    "description": "Order of the items is the same as in the input. classificationItemId is omitted when the attribute is unclassified in the system. Non-existing attributes or a non-existing classification system are represented by error objects."
                }
            },
            "additionalProperties": false,
            "required": [
                "attributeClassifications"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetClassificationsOfElementDefaults",
                "version": "1.7.3",
                "description": "Returns the classification of the tool defaults (the settings new elements get) of the given element types in the given classification systems.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types whose tool defaults (the settings new elements get) are read.",
            "items": {
                "$ref": "#/ElementType"
            }
        },
        "classificationSystemIds": {
            "$ref": "#/ClassificationSystemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes",
        "classificationSystemIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementDefaultClassifications": {
            "$ref": "#/ElementClassificationsOrErrors",
            "description": "Order of the outer list is that of the given element types, the inner list that of the given classification systems. Invalid element types or non-existing classification systems are represented by error objects."
        }
    },
    "additionalProperties": false,
    "required": [
        "elementDefaultClassifications"
    ]
}
            },{
                "name": "SetClassificationsOfElementDefaults",
                "version": "1.7.3",
                "description": "Sets the classifications of the tool defaults (the settings new elements get) of the given element types. In order to set a default to unclassified, omit the classificationItemId field.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementDefaultClassifications": {
            "type": "array",
            "description": "The classifications to set on the tool defaults (the settings new elements get).",
            "items": {
                "type": "object",
                "properties": {
                    "elementType": {
                        "$ref": "#/ElementType"
                    },
                    "classificationId": {
                        "$ref": "#/ClassificationId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementType",
                    "classificationId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementDefaultClassifications"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetClassificationsOfToolDefaults",
                "version": "1.8.0",
                "description": "Returns every classification of the tool defaults (the settings new elements get) of the given element types, in all classification systems at once. Unlike GetClassificationsOfElementDefaults it needs no list of classification systems; systems in which a default is unclassified are left out.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementTypes": {
            "type": "array",
            "description": "The element types whose tool defaults (the settings new elements get) are read.",
            "items": {
                "$ref": "#/ElementType"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTypes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "classificationsOfToolDefaults": {
            "type": "array",
            "description": "The classifications of the tool defaults of each element type, in the order of the given element types. Invalid element types are represented by error objects.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "classificationIds": {
                                "type": "array",
                                "description": "One item for each classification system in which the tool default is classified. Systems in which it is unclassified are left out.",
                                "items": {
                                    "$ref": "#/ClassificationId"
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "classificationIds"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationsOfToolDefaults"
    ]
}
            },{
                "name": "GetAllClassificationSystems",
                "version": "1.8.0",
                "description": "Returns the classification systems of the project with their guid, name, description, source, version and date. Same output as the official GetAllClassificationSystems command, so scripts can rely on Orvak commands only.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "classificationSystems": {
                    "type": "array",
                    "description": "The classification systems of the project, in Archicad's order.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "classificationSystemId": {
                                "$ref": "#/ClassificationSystemId"
                            },
                            "name": {
                                "type": "string",
                                "description": "The display name of the system."
                            },
                            "description": {
                                "type": "string"
                            },
                            "source": {
                                "type": "string",
                                "description": "Where the system comes from, for example the address of the standard it follows."
                            },
                            "version": {
                                "type": "string",
                                "description": "The edition version of the system."
                            },
                            "date": {
                                "$ref": "#/Date"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "classificationSystemId",
                            "name",
                            "description",
                            "source",
                            "version",
                            "date"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "classificationSystems"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateClassificationSystems",
                "version": "1.5.0",
                "description": "Creates Classification Systems including Classification Items based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationSystemsWithItems": {
            "$ref": "#/ClassificationSystemsWithItems"
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationSystemsWithItems"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateClassificationItems",
                "version": "1.5.0",
                "description": "Creates Classification Items in the given Classification Systems based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "newClassificationItems": {
            "$ref": "#/NewClassificationItems"
        }
    },
    "additionalProperties": false,
    "required": [
        "newClassificationItems"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        },
        {
            "$ref": "#/FailedExecutionResult"
        }
    ]
}
            },{
                "name": "DeleteClassificationSystems",
                "version": "1.5.2",
                "description": "Deletes the given Classification Systems.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationSystemIds": {
            "$ref": "#/ClassificationSystemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationSystemIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteClassificationItems",
                "version": "1.5.2",
                "description": "Deletes the given Classification Items.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationItemIds": {
            "$ref": "#/ClassificationItemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationItemIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UpdateClassificationSystems",
                "version": "1.6.0",
                "description": "Updates the name, description, source, version and/or date of existing Classification Systems, keeping their guid.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationSystems": {
            "type": "array",
            "description": "The classification systems to update. Only the fields given change.",
            "items": {
                "$ref": "#/ClassificationSystemUpdate"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationSystems"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "UpdateClassificationItems",
                "version": "1.6.0",
                "description": "Updates the id (code), name and/or description of existing Classification Items, keeping their guid and so the elements classified with them. Items cannot be moved to another parent.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationItems": {
            "type": "array",
            "description": "The classification items to update. Only the fields given change; items keep their guid and their parent.",
            "items": {
                "$ref": "#/ClassificationItemUpdate"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationItems"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetClassificationItemParents",
                "version": "1.8.0",
                "description": "Returns the parent item and the classification system of the given Classification Items; a top level item has no parent. The output is aligned with the input array of items.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "classificationItemIds": {
            "$ref": "#/ClassificationItemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationItemIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "classificationItemParents": {
            "type": "array",
            "description": "One entry per input item, in the order of the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "classificationSystemId": {
                                "$ref": "#/ClassificationSystemId",
                                "description": "The system the item belongs to."
                            },
                            "parentClassificationItemId": {
                                "$ref": "#/ClassificationItemId",
                                "description": "The parent item; absent for a top level item."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "classificationSystemId"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationItemParents"
    ]
}
            },{
                "name": "ImportClassificationsXml",
                "version": "1.6.0",
                "description": "Imports a Classification Manager XML export, with the given policies for systems and items that already exist. Returns the systems and items it created and removed.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "xml": {
            "type": "string",
            "description": "A Classification Manager export (XML) to import."
        },
        "systemConflictPolicy": {
            "$ref": "#/ClassificationSystemConflictPolicy",
            "description": "What happens to a classification system of the XML whose name the project already has."
        },
        "itemConflictPolicy": {
            "$ref": "#/ClassificationItemConflictPolicy",
            "description": "What happens to an item of the XML that the project already has."
        }
    },
    "additionalProperties": false,
    "required": [
        "xml",
        "systemConflictPolicy",
        "itemConflictPolicy"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResult": {
            "$ref": "#/ExecutionResult"
        },
        "created": {
            "type": "array",
            "description": "The guids of the systems and items that exist after the import and did not before: each system before its items, each item before its children. Empty when the systems and items could not be listed.",
            "items": {
                "$ref": "#/GuidId"
            }
        },
        "removed": {
            "type": "array",
            "description": "The guids of the systems and items that existed before the import and do not after. Empty when the systems and items could not be listed.",
            "items": {
                "$ref": "#/GuidId"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResult",
        "created",
        "removed"
    ]
}
            },{
                "name": "GetClassificationItemVisibility",
                "version": "1.8.0",
                "description": "Tells whether the given classification items are visible (offered) for the given elements, element tool defaults and attributes, such as building materials. Non-existing targets and classification items are reported as errors. Visibility does not tell whether the target is classified with the item, and an item can be visible even if its parent item is not.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "targets": {
            "type": "array",
            "description": "The elements, element tool defaults and attributes to check.",
            "minItems": 1,
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "elementId": {
                                "$ref": "#/ElementId"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementId"
                        ]
                    },
                    {
                        "type": "object",
                        "properties": {
                            "elementType": {
                                "$ref": "#/ElementType",
                                "description": "The tool default of this element type is checked."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementType"
                        ]
                    },
                    {
                        "type": "object",
                        "properties": {
                            "attributeId": {
                                "$ref": "#/AttributeId"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "attributeId"
                        ]
                    }
                ]
            }
        },
        "classificationItemIds": {
            "$ref": "#/ClassificationItemIds",
            "description": "The classification items to check."
        }
    },
    "additionalProperties": false,
    "required": [
        "targets",
        "classificationItemIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "classificationItemVisibilities": {
            "type": "array",
            "description": "One entry per target, in the order of the input.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "visibilities": {
                                "type": "array",
                                "description": "One entry per classification item, in the order of the input.",
                                "items": {
                                    "oneOf": [
                                        {
                                            "type": "object",
                                            "properties": {
                                                "classificationItemId": {
                                                    "$ref": "#/ClassificationItemId"
                                                },
                                                "isVisible": {
                                                    "type": "boolean",
                                                    "description": "Whether the classification item is visible (offered) for the target, as Archicad reports it. It can be true even if a parent item is not visible. It does not tell whether the target is classified with the item."
                                                }
                                            },
                                            "additionalProperties": false,
                                            "required": [
                                                "classificationItemId",
                                                "isVisible"
                                            ]
                                        },
                                        {
                                            "$ref": "#/ErrorItem"
                                        }
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "visibilities"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "classificationItemVisibilities"
    ]
}
            }]
        },{
            "name": "Attribute Commands",
            "commands": [{
                "name": "GetAttributesByType",
                "version": "1.1.3",
                "description": "Returns the details of every attribute of the given type. From Archicad 30 an attribute that Archicad keeps a creation record of also carries creationInfo: how (method), from where (source), by whom and when it was created.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeType": {
            "$ref": "#/AttributeType"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeType"
    ]
},
                "outputScheme": {
    "$ref": "#/AttributeHeadersOrError"
}
            },{
                "name": "GetAttributesFromProject",
                "version": "1.7.3",
                "description": "Reads the attributes of the given types from another project or template file without opening it, for example to compare them with the attributes of the open project. Each requested type answers the identifier, index, name and modification time of its attributes, or an error of its own. Layers, Surfaces, MEP Systems and Building Materials cannot be read from a file that is not open: open the file and use GetAttributesByType for them. Available from Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "projectFilePath": {
            "type": "string",
            "description": "The absolute path of the project or template file (for example a .pln or .tpl file).",
            "minLength": 1
        },
        "attributeTypes": {
            "type": "array",
            "description": "The attribute types to read.",
            "items": {
                "$ref": "#/AttributeType"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "projectFilePath",
        "attributeTypes"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "attributesByType": {
                    "type": "array",
                    "description": "One item per requested type, in the order of attributeTypes.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "attributeType": {
                                        "$ref": "#/AttributeType"
                                    },
                                    "attributes": {
                                        "$ref": "#/AttributeHeaders"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "attributeType",
                                    "attributes"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "attributesByType"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteAttributes",
                "version": "1.5.4",
                "description": "Deletes the given attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributesToDelete": {
            "type": "array",
            "description": "The attributes to delete, each by type and identifier.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeType": {
                        "$ref": "#/AttributeType"
                    },
                    "attributeId": {
                        "$ref": "#/AttributeIdArrayItem"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeType",
                    "attributeId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributesToDelete"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetUsedAttributes",
                "version": "1.8.0",
                "description": "Gets the attributes in use, as Archicad reports them for the usedAttributes JSON query: parsed into usedAttributes when the report is a JSON object, otherwise as text in raw. Use it to find the attributes that DeleteAttributes can remove. Available from Archicad 27.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "usedAttributes": {
                    "type": "object",
                    "description": "Archicad's report, parsed."
                },
                "raw": {
                    "type": "string",
                    "description": "Archicad's report as text, when it is not a JSON object."
                }
            },
            "additionalProperties": false
        },
        {
            "type": "object",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code."
                        },
                        "message": {
                            "type": "string",
                            "description": "What failed."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "ConsolidateLines",
                "version": "1.8.0",
                "description": "Runs the Line Consolidation menu command of Archicad on the current window, as the menu does, and reports whether it ran together with what Archicad answered. Available from Archicad 27.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResult": {
            "$ref": "#/ExecutionResult"
        },
        "result": {
            "type": "string",
            "description": "Archicad's answer text as it came, present when the command ran; it may itself report that the menu command failed."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResult"
    ]
}
            },{
                "name": "ConsolidateFills",
                "version": "1.8.0",
                "description": "Runs the Fill Consolidation menu command of Archicad on the current window, as the menu does, and reports whether it ran together with what Archicad answered. Available from Archicad 27.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResult": {
            "$ref": "#/ExecutionResult"
        },
        "result": {
            "type": "string",
            "description": "Archicad's answer text as it came, present when the command ran; it may itself report that the menu command failed."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResult"
    ]
}
            },{
                "name": "CreateAttributeFolders",
                "version": "1.7.3",
                "description": "Creates attribute folders, each given by attribute type and path (the folder names from the root folder down). Missing parent folders are created along the path, and a folder that already exists counts as created. Available from Archicad 26.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeFolders": {
            "$ref": "#/AttributeFolders",
            "description": "The folders to create."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeFolders"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "DeleteAttributeFolders",
                "version": "1.7.3",
                "description": "Deletes attribute folders, each given by attribute type and path, together with all the subfolders and deletable attributes they contain (a folder holding an attribute that cannot be deleted is kept). The root folder cannot be deleted. Available from Archicad 26.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeFolders": {
            "$ref": "#/AttributeFolders",
            "description": "The folders to delete."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeFolders"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "RenameAttributeFolders",
                "version": "1.7.3",
                "description": "Renames attribute folders, each given by attribute type and path, to the given new names. The root folder cannot be renamed. Available from Archicad 26.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeFolders": {
            "type": "array",
            "description": "The folders to rename, each with its new name.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeType": {
                        "$ref": "#/AttributeType"
                    },
                    "path": {
                        "type": "array",
                        "description": "The folder names from the root folder down to the folder to rename.",
                        "items": {
                            "type": "string"
                        }
                    },
                    "newName": {
                        "type": "string",
                        "description": "The folder's new name; not empty."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeType",
                    "path",
                    "newName"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeFolders"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "MoveAttributesAndFolders",
                "version": "1.7.3",
                "description": "Moves attributes and attribute folders (with their contents) into the target folder, which must be of the same attribute type; an empty target path is the root folder. A folder cannot be moved into itself or one of its subfolders. Available from Archicad 26.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "targetFolder": {
            "$ref": "#/AttributeFolder",
            "description": "The folder to move into."
        },
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes to move, of the target folder's type."
        },
        "attributeFolders": {
            "$ref": "#/AttributeFolders",
            "description": "The folders to move, of the target folder's type."
        }
    },
    "additionalProperties": false,
    "required": [
        "targetFolder"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "attributeExecutionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of attributeIds, in input order."
                },
                "folderExecutionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per item of attributeFolders, in input order."
                }
            },
            "additionalProperties": false,
            "required": [
                "attributeExecutionResults",
                "folderExecutionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateLayers",
                "version": "1.0.3",
                "description": "Creates or overwrites Layer attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "layerDataArray": {
            "type": "array",
            "description": "The layers to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the layer. When overwriting, an existing layer of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The layer to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the layer to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "isHidden": {
                        "type": "boolean",
                        "description": "Whether the layer is hidden."
                    },
                    "isLocked": {
                        "type": "boolean",
                        "description": "Whether the layer is locked."
                    },
                    "isWireframe": {
                        "type": "boolean",
                        "description": "Whether the model of the layer's elements is shown as wireframe."
                    },
                    "intersectionGroupNr": {
                        "type": "integer",
                        "description": "The intersection group of the layer: elements of layers with the same group number intersect."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing layer (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "layerDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateLayerCombinations",
                "version": "1.2.4",
                "description": "Creates or overwrites Layer Combination attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "layerCombinationDataArray": {
            "type": "array",
            "description": "The layer combinations to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the layer combination. When overwriting, an existing layer combination of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The layer combination to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the layer combination to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "layers": {
                        "$ref": "#/LayerStatesToWrite",
                        "description": "The states of the listed layers; a layer not listed keeps its state in an overwritten combination, and is visible, unlocked, not wireframe and in intersection group 1 in a new one."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing layer combination (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "layerCombinationDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateLines",
                "version": "1.5.4",
                "description": "Creates or overwrites Line attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "lineDataArray": {
            "type": "array",
            "description": "The line types to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the line type. When overwriting, an existing line type of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The line type to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the line type to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "scaleWithPlan": {
                        "type": "boolean",
                        "description": "Whether the line scales with the plan: its values are then meters at the scale defineScale; otherwise (the default) they are millimeters as printed."
                    },
                    "defineScale": {
                        "type": "number",
                        "description": "The plan scale at which the line is defined; meaningful only when scaleWithPlan is true."
                    },
                    "lineType": {
                        "type": "string",
                        "description": "The kind of the line; defaults to Solid. Without it, an overwritten line keeps its kind, period, height and items.",
                        "enum": [
                            "Solid",
                            "Dashed",
                            "Symbol"
                        ]
                    },
                    "period": {
                        "type": "number",
                        "description": "The length of one period (dashed and symbol lines)."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of a symbol line."
                    },
                    "dashItems": {
                        "type": "array",
                        "description": "The dashes of one period of a dashed line.",
                        "items": {
                            "$ref": "#/LineDashItem"
                        }
                    },
                    "lineItems": {
                        "type": "array",
                        "description": "The items of one period of a symbol line.",
                        "items": {
                            "$ref": "#/LineSymbolItemToWrite"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing line type (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "lineDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateFills",
                "version": "1.5.4",
                "description": "Creates or overwrites Fill attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "fillDataArray": {
            "type": "array",
            "description": "The Fills to create or overwrite.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The Fill to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The decimal index of the Fill to overwrite; read only when overwriteExisting is true."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the Fill; with overwriteExisting, the Fill of this name is overwritten."
                    },
                    "subType": {
                        "type": "string",
                        "description": "The kind of the fill: Vector (the default), Symbol, Solid, Empty, LinearGradient, RadialGradient or Image. A project has only one Solid and one Empty fill."
                    },
                    "scaleWithPlan": {
                        "type": "boolean",
                        "description": "The fill scales with the plan."
                    },
                    "useForWalls": {
                        "type": "boolean",
                        "description": "The fill can be used as a cut fill."
                    },
                    "useForDraft": {
                        "type": "boolean",
                        "description": "The fill can be used as a drafting fill."
                    },
                    "useForCover": {
                        "type": "boolean",
                        "description": "The fill can be used as a cover fill."
                    },
                    "horizontalSpacing": {
                        "type": "number",
                        "description": "The spacing factor in x (vector fills)."
                    },
                    "verticalSpacing": {
                        "type": "number",
                        "description": "The spacing factor in y (vector fills)."
                    },
                    "angle": {
                        "type": "number",
                        "description": "The angle of the fill in radians (vector, symbol and gradient fills)."
                    },
                    "bitPattern": {
                        "type": "string",
                        "description": "16 hexadecimal characters, one byte per line of the 8x8 bitmap pattern, first line first, as in the Pattern field of the attribute manager's export."
                    },
                    "gradientStart": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start point of a gradient fill."
                    },
                    "gradientEnd": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end point of a gradient fill."
                    },
                    "symbolOffset1": {
                        "$ref": "#/Coordinate2D",
                        "description": "The first offset vector of a symbol fill's repeated motif (X1 and Y1 of the fill type dialog). It takes the place of gradientStart."
                    },
                    "symbolOffset2": {
                        "$ref": "#/Coordinate2D",
                        "description": "The second offset vector of a symbol fill's repeated motif (X2 and Y2 of the fill type dialog). It takes the place of gradientEnd."
                    },
                    "percent": {
                        "type": "number",
                        "description": "The translucency, from 0 to 1 (gradient and some solid fills)."
                    },
                    "texture": {
                        "$ref": "#/Texture",
                        "description": "The image of an image fill or the texture of a gradient fill; only its name, rotationAngle, xSize, ySize, mirrorX and mirrorY are read."
                    },
                    "lineItems": {
                        "type": "array",
                        "description": "The hatch lines of a vector fill; when left out, an overwritten fill keeps its own.",
                        "items": {
                            "$ref": "#/FillLineItem"
                        }
                    },
                    "symbolLines": {
                        "type": "array",
                        "description": "The lines of a symbol fill's motif; when left out, an overwritten fill keeps its own.",
                        "items": {
                            "$ref": "#/FillSymbolLine"
                        }
                    },
                    "symbolArcs": {
                        "type": "array",
                        "description": "The arcs of a symbol fill's motif; when left out, an overwritten fill keeps its own.",
                        "items": {
                            "$ref": "#/FillSymbolArc"
                        }
                    },
                    "symbolHotspots": {
                        "type": "array",
                        "description": "The hotspots of a symbol fill's motif; when left out, an overwritten fill keeps its own.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite the existing Fill that its attributeId, index or name matches. Default: false."
        }
    },
    "additionalProperties": false,
    "required": [
        "fillDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateZoneCategories",
                "version": "1.5.4",
                "description": "Creates or overwrites Zone Category attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "zoneCategoryDataArray": {
            "type": "array",
            "description": "The zone categorys to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the zone category. When overwriting, an existing zone category of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The zone category to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the zone category to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "categoryCode": {
                        "type": "string",
                        "description": "The code of the zone category (at most 255 UTF-16 units are kept)."
                    },
                    "color": {
                        "$ref": "#/ColorRGB",
                        "description": "The color of the zone category."
                    },
                    "stampName": {
                        "type": "string",
                        "description": "The document name of the zone stamp library part; used only together with stampMainGuid and stampRevGuid."
                    },
                    "stampMainGuid": {
                        "type": "string",
                        "description": "The main guid of the zone stamp library part. Without it the stamp and its parameter values are copied from the zone category being overwritten, or from a zone category of the project for a new one."
                    },
                    "stampRevGuid": {
                        "type": "string",
                        "description": "The revision guid of the zone stamp library part; required together with stampMainGuid."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing zone category (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "zoneCategoryDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateMEPSystems",
                "version": "1.5.4",
                "description": "Creates or overwrites MEP System attributes (domain, pens, fill, center line type, surface and insulation surface) based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "mepSystemDataArray": {
            "type": "array",
            "description": "The MEP systems to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the MEP system. When overwriting, an existing MEP system of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The MEP system to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the MEP system to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "domain": {
                        "$ref": "#/MEPDomain",
                        "description": "The domain of the system."
                    },
                    "contourPen": {
                        "type": "integer",
                        "description": "The contour pen (1..255)."
                    },
                    "fillPen": {
                        "type": "integer",
                        "description": "The fill foreground pen (1..255)."
                    },
                    "fillBackgroundPen": {
                        "type": "integer",
                        "description": "The fill background pen (0..255, 0 is transparent)."
                    },
                    "centerLinePen": {
                        "type": "integer",
                        "description": "The center line pen (1..255)."
                    },
                    "fillId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The fill of the system."
                    },
                    "centerLineTypeId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The line type of the center line."
                    },
                    "materialId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The surface of the elements' 3D model."
                    },
                    "insulationMaterialId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The surface of the insulation."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing MEP system (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "mepSystemDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreatePenTables",
                "version": "1.5.4",
                "description": "Creates or overwrites Pen Table attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "penTableDataArray": {
            "type": "array",
            "description": "The Pen Tables to create or overwrite.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The Pen Table to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The decimal index of the Pen Table to overwrite; read only when overwriteExisting is true."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the Pen Table; with overwriteExisting, the Pen Table of this name is overwritten."
                    },
                    "isActiveForModel": {
                        "type": "boolean",
                        "description": "Make it the Pen Table in effect for the model views. Default: false for a new table, the current setting when overwriting."
                    },
                    "isActiveForLayout": {
                        "type": "boolean",
                        "description": "Make it the Pen Table in effect for the layouts. Default: false for a new table, the current setting when overwriting."
                    },
                    "sourceAttributeId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The Pen Table whose pens are the starting point. Default: the first Pen Table of the project for a new table, the table itself when overwriting."
                    },
                    "pens": {
                        "type": "array",
                        "description": "The pens to change on top of the starting pens; an index outside 1 to 255 is ignored.",
                        "items": {
                            "$ref": "#/PenData"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite the existing Pen Table that its attributeId, index or name matches. Default: false."
        }
    },
    "additionalProperties": false,
    "required": [
        "penTableDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "ModifyPens",
                "version": "1.7.2",
                "description": "Changes the color, width and description of single pens of the Pen Table in effect for the model views (the default) or the layouts, keeping every other pen as it is. Only the given fields of a listed pen are changed. In a Teamwork project the PenTables lockable object set must be reserved first (see ReserveLockableObjectSet).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "pens": {
            "type": "array",
            "description": "The pens to change; only the given fields of a listed pen change, and every other pen stays as it is.",
            "items": {
                "$ref": "#/PenData"
            }
        },
        "target": {
            "type": "string",
            "enum": [
                "model",
                "layout"
            ],
            "description": "Which Pen Table in effect to change: the one for the model views (the default) or the one for the layouts, which may be the same table."
        }
    },
    "additionalProperties": false,
    "required": [
        "pens"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateProfiles",
                "version": "1.5.4",
                "description": "Creates or overwrites Profile attributes as a copy of an existing Profile's geometry, based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "profileDataArray": {
            "type": "array",
            "description": "One Profile to create or overwrite per item.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "string",
                        "description": "The decimal index of the Profile to overwrite; read only when overwriteExisting is true."
                    },
                    "name": {
                        "type": "string",
                        "description": "The Profile's name; with overwriteExisting the Profile of this name is overwritten."
                    },
                    "sourceAttributeId": {
                        "$ref": "#/AttributeIdArrayItem"
                    },
                    "wallType": {
                        "type": "boolean"
                    },
                    "beamType": {
                        "type": "boolean"
                    },
                    "coluType": {
                        "type": "boolean"
                    },
                    "handrailType": {
                        "type": "boolean"
                    },
                    "otherGDLObjectType": {
                        "type": "boolean"
                    },
                    "skinOverrides": {
                        "type": "array",
                        "description": "Changes to skins of the starting geometry.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "skinId": {
                                    "type": "string",
                                    "description": "The skin's identifier, as GetProfiles reports it."
                                },
                                "buildingMaterialId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "surfaceId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "fillId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "contourPen": {
                                    "type": "integer"
                                },
                                "contourLineTypeId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "isCore": {
                                    "type": "boolean"
                                },
                                "isFinish": {
                                    "type": "boolean"
                                },
                                "visibleCutEndLines": {
                                    "type": "boolean"
                                },
                                "cutEndLinePen": {
                                    "type": "integer"
                                },
                                "cutEndLineTypeId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "edgeOverrides": {
                                    "type": "array",
                                    "items": {
                                        "$ref": "#/ProfileEdgeOverride"
                                    }
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "skinId"
                            ]
                        }
                    },
                    "newSkins": {
                        "type": "array",
                        "description": "Skins built from polygons, added to the starting geometry.",
                        "items": {
                            "$ref": "#/ProfileSkinData"
                        }
                    },
                    "replaceSkins": {
                        "type": "boolean",
                        "description": "Start from an empty geometry and empty parameter names.",
                        "default": false
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Overwrite the Profile that matches the item's attributeId, index or name.",
            "default": false
        }
    },
    "additionalProperties": false,
    "required": [
        "profileDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateBuildingMaterials",
                "version": "1.0.1",
                "description": "Creates or overwrites Building Material attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "buildingMaterialDataArray": {
            "type": "array",
            "description": "The building materials to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the building material. When overwriting, an existing building material of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The building material to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the building material to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "id": {
                        "type": "string",
                        "description": "The identifier of the building material."
                    },
                    "manufacturer": {
                        "type": "string",
                        "description": "The manufacturer of the building material."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description of the building material."
                    },
                    "connPriority": {
                        "type": "integer",
                        "description": "The intersection priority as Archicad's dialogs show it (0..999)."
                    },
                    "cutFillIndex": {
                        "type": "integer",
                        "description": "The index of the cut fill."
                    },
                    "cutFillPen": {
                        "type": "integer",
                        "description": "The foreground pen of the cut fill."
                    },
                    "cutFillBackgroundPen": {
                        "type": "integer",
                        "description": "The background pen of the cut fill."
                    },
                    "cutSurfaceIndex": {
                        "type": "integer",
                        "description": "The index of the cut surface."
                    },
                    "thermalConductivity": {
                        "type": "number",
                        "description": "The thermal conductivity."
                    },
                    "density": {
                        "type": "number",
                        "description": "The density."
                    },
                    "heatCapacity": {
                        "type": "number",
                        "description": "The heat capacity."
                    },
                    "embodiedEnergy": {
                        "type": "number",
                        "description": "The embodied energy."
                    },
                    "embodiedCarbon": {
                        "type": "number",
                        "description": "The embodied carbon."
                    },
                    "showUncutLines": {
                        "type": "boolean",
                        "description": "Whether the contours show in model views."
                    },
                    "collisionDetection": {
                        "type": "boolean",
                        "description": "Whether the material takes part in collision detection."
                    },
                    "cutFillOrientation": {
                        "type": "string",
                        "description": "The orientation of the cut fill.",
                        "enum": [
                            "ProjectOrigin",
                            "ElementOrigin",
                            "FitToSkin"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing building material (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "buildingMaterialDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateComposites",
                "version": "1.0.2",
                "description": "Creates or overwrites Composite attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "compositeDataArray": {
            "type": "array",
            "description": "The Composites to create or overwrite.",
            "items": {
                "type": "object",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The Composite to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The decimal index of the Composite to overwrite; read only when overwriteExisting is true."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the Composite; with overwriteExisting, the Composite of this name is overwritten."
                    },
                    "useWith": {
                        "type": "array",
                        "description": "The element types that can use the Composite: Wall, Slab, Roof and Shell; other names are ignored. When left out while overwriting, the current setting stays.",
                        "items": {
                            "type": "string"
                        }
                    },
                    "skins": {
                        "type": "array",
                        "description": "The skins from the reference side on. Required when creating; when left out while overwriting, the current skins stay.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "type": {
                                    "type": "string",
                                    "description": "The kind of the skin: Core, Finish or Other."
                                },
                                "buildingMaterialId": {
                                    "$ref": "#/AttributeIdArrayItem",
                                    "description": "The Building Material of the skin."
                                },
                                "framePen": {
                                    "type": "integer",
                                    "description": "The pen index of the skin's frame."
                                },
                                "thickness": {
                                    "type": "number",
                                    "description": "The thickness of the skin in meters."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "type",
                                "buildingMaterialId",
                                "framePen",
                                "thickness"
                            ]
                        }
                    },
                    "separators": {
                        "type": "array",
                        "description": "The skin separator lines, one more than the skins, from the reference side on. Required when creating; when left out while overwriting, the current separators stay, which is possible only when the number of skins does not change.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "lineTypeId": {
                                    "$ref": "#/AttributeIdArrayItem",
                                    "description": "The line type of the separator line."
                                },
                                "linePen": {
                                    "type": "integer",
                                    "description": "The pen index of the separator line."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "lineTypeId",
                                "linePen"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite the existing Composite that its attributeId, index or name matches. Default: false."
        }
    },
    "additionalProperties": false,
    "required": [
        "compositeDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "CreateSurfaces",
                "version": "1.2.2",
                "description": "Creates or overwrites Surface attributes based on the given parameters.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "surfaceDataArray": {
            "type": "array",
            "description": "The surfaces to create or overwrite, one answer entry each, in this order.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the surface. When overwriting, an existing surface of this name is the one overwritten."
                    },
                    "attributeId": {
                        "$ref": "#/AttributeId",
                        "description": "The surface to overwrite; read only when overwriteExisting is true."
                    },
                    "index": {
                        "type": "string",
                        "description": "The index of the surface to overwrite, as a decimal number in a string; read only when overwriteExisting is true."
                    },
                    "materialType": {
                        "$ref": "#/SurfaceType",
                        "description": "The type of the surface."
                    },
                    "ambientReflection": {
                        "type": "number",
                        "description": "The ambient reflection percentage (0..100)."
                    },
                    "diffuseReflection": {
                        "type": "number",
                        "description": "The diffuse reflection percentage (0..100)."
                    },
                    "specularReflection": {
                        "type": "number",
                        "description": "The specular reflection percentage (0..100)."
                    },
                    "transparency": {
                        "type": "number",
                        "description": "The transparency percentage (0..100)."
                    },
                    "shine": {
                        "type": "number",
                        "description": "The shininess times 100 (0..10000)."
                    },
                    "transparencyAttenuation": {
                        "type": "number",
                        "description": "The transparency attenuation times 100 (0..10000)."
                    },
                    "emissionAttenuation": {
                        "type": "number",
                        "description": "The emission attenuation times 100 (0..10000)."
                    },
                    "surfaceColor": {
                        "$ref": "#/ColorRGB",
                        "description": "The surface color."
                    },
                    "specularColor": {
                        "$ref": "#/ColorRGB",
                        "description": "The specular color."
                    },
                    "emissionColor": {
                        "$ref": "#/ColorRGB",
                        "description": "The emission color."
                    },
                    "fillId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The fill (vectorial hatching) of the surface."
                    },
                    "texture": {
                        "$ref": "#/TextureToWrite",
                        "description": "The texture of the surface."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        },
        "overwriteExisting": {
            "type": "boolean",
            "description": "Whether an item may overwrite an existing surface (found by attributeId, index or name). Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "surfaceDataArray"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
}
            },{
                "name": "GetBuildingMaterialPhysicalProperties",
                "version": "0.1.3",
                "description": "Retrieves the physical properties of the given Building Materials.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "properties": {
            "$ref": "#/BuildingMaterialPhysicalPropertiesList"
        }
    },
    "additionalProperties": false,
    "required": [
        "properties"
    ]
}
            },{
                "name": "GetLayerCombinations",
                "version": "1.2.4",
                "description": "Returns the details of layer combination attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributes": {
            "$ref": "#/AttributeIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributes"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "layerCombinations": {
            "type": "array",
            "description": "A list of layer combinations.",
            "items": {
                "$ref": "#/LayerCombinationAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "layerCombinations"
    ]
}
            },{
                "name": "GetCurrentLayerCombination",
                "version": "1.7.3",
                "description": "Returns the layer combination in effect in the current window. When the current state of the layers (their visibility, lock, wireframe display and intersection groups) matches no layer combination, the answer is an empty object.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "layerCombinationId": {
                    "$ref": "#/AttributeId"
                },
                "name": {
                    "type": "string",
                    "description": "The name of the layer combination."
                }
            },
            "additionalProperties": false
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetLines",
                "version": "1.5.4",
                "description": "Returns the details of the given Line attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The fields to return; when omitted, every field is returned. The dash items and symbol line items are fetched from Archicad only when they are asked for: leaving them out avoids reading data that can be large.",
            "items": {
                "$ref": "#/LineAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "lines": {
            "type": "array",
            "description": "One Line attribute or error per input item, in the order of the input.",
            "items": {
                "$ref": "#/LineAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "lines"
    ]
}
            },{
                "name": "GetFills",
                "version": "1.5.4",
                "description": "Returns the details of the given Fill attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The fields to return; when omitted, every field is returned. The hatch lines and the symbol lines, arcs and hotspots are fetched from Archicad only when they are asked for: leaving them out avoids reading data that can be large.",
            "items": {
                "$ref": "#/FillAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "fills": {
            "type": "array",
            "description": "One Fill attribute or error per input item, in the order of the input.",
            "items": {
                "$ref": "#/FillAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "fills"
    ]
}
            },{
                "name": "GetZoneCategories",
                "version": "1.5.4",
                "description": "Returns the details of the given Zone Category attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The fields to return; when omitted, every field is returned.",
            "items": {
                "$ref": "#/ZoneCategoryAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "zoneCategories": {
            "type": "array",
            "description": "One Zone Category attribute or error per input item, in the order of the input.",
            "items": {
                "$ref": "#/ZoneCategoryAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "zoneCategories"
    ]
}
            },{
                "name": "GetMEPSystems",
                "version": "1.5.4",
                "description": "Returns the details of the given MEP System attributes (domain, pens, fill, center line type, surface and insulation surface).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The fields to return; when omitted, every field is returned.",
            "items": {
                "$ref": "#/MEPSystemAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "mepSystems": {
            "type": "array",
            "description": "One MEP System attribute or error per input item, in the order of the input.",
            "items": {
                "$ref": "#/MEPSystemAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "mepSystems"
    ]
}
            },{
                "name": "GetPenTables",
                "version": "1.5.4",
                "description": "Returns the details of the given Pen Table attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The names of the fields to return for each Pen Table; the identifier, index and name are always returned. Every field is returned when this is omitted. Asking only for the fields needed avoids fetching the 255-element pens array.",
            "items": {
                "$ref": "#/PenTableAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "penTables": {
            "type": "array",
            "description": "A list of pen tables or errors.",
            "items": {
                "$ref": "#/PenTableAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "penTables"
    ]
}
            },{
                "name": "GetCurrentPenTable",
                "version": "1.7.3",
                "description": "Returns the current Pen Table (its index, attribute identifier and name) and its number of pens. The current Pen Table is the one in effect in the current window: the model's in model windows, the layouts' in layouts.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "index": {
                    "type": "integer",
                    "description": "The attribute index of the current Pen Table, as returned by Archicad."
                },
                "isPenTableAttribute": {
                    "type": "boolean",
                    "description": "True if the index refers to an existing Pen Table attribute. When false, attributeId and name are omitted and the pens in effect cannot be read with GetPenTables."
                },
                "attributeId": {
                    "$ref": "#/AttributeId"
                },
                "name": {
                    "type": "string",
                    "description": "The name of the current Pen Table attribute."
                },
                "penCount": {
                    "type": "integer",
                    "description": "The number of pens in the current Pen Table; omitted when it cannot be read."
                }
            },
            "additionalProperties": false,
            "required": [
                "index",
                "isPenTableAttribute"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetPens",
                "version": "1.8.0",
                "description": "Returns the given pens, or all of them, in effect in the current window: index, color, width and description. A pen index that does not exist is answered with an error in its place, and the other pens are still returned. Available from Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "indices": {
            "type": "array",
            "description": "The indices of the pens to return, from 1 to the number of pens (GetCurrentPenTable returns it as penCount). Every pen is returned when this is omitted.",
            "items": {
                "type": "integer"
            }
        }
    },
    "additionalProperties": false,
    "required": []
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "pens": {
                    "type": "array",
                    "description": "The pens in effect in the current window, or errors. The order is that of the given indices.",
                    "items": {
                        "oneOf": [
                            {
                                "$ref": "#/PenTablePen"
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "pens"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetProfiles",
                "version": "1.5.4",
                "description": "Returns the details of the given Profile attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The field names to return for each Profile; every field is returned when this is omitted. \"width\", \"height\", \"minimumWidth\", \"minimumHeight\", \"widthStretchable\", \"heightStretchable\", \"hasCoreSkin\" and \"profileModifiers\" are derived measurements that match what the Profile Editor shows, computed from the profile's stretch and parameter data.",
            "items": {
                "$ref": "#/ProfileAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "profiles": {
            "type": "array",
            "description": "A list of profiles or errors.",
            "items": {
                "$ref": "#/ProfileAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "profiles"
    ]
}
            },{
                "name": "GetComposites",
                "version": "1.5.4",
                "description": "Returns the details of the given Composite attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The names of the fields to return for each Composite; the identifier, index and name are always returned. Every field is returned when this is omitted.",
            "items": {
                "$ref": "#/CompositeAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "composites": {
            "type": "array",
            "description": "A list of composites or errors.",
            "items": {
                "$ref": "#/CompositeAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "composites"
    ]
}
            },{
                "name": "GetSurfaces",
                "version": "1.5.4",
                "description": "Returns the details of the given Surface attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The names of the fields to return for each Surface; the identifier, index and name are always returned. Every field is returned when this is omitted.",
            "items": {
                "$ref": "#/SurfaceAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "surfaces": {
            "type": "array",
            "description": "A list of surfaces or errors.",
            "items": {
                "$ref": "#/SurfaceAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "surfaces"
    ]
}
            },{
                "name": "GetLayers",
                "version": "1.5.4",
                "description": "Returns the details of the given Layer attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The names of the fields to return for each Layer; the identifier, index and name are always returned. Every field is returned when this is omitted.",
            "items": {
                "$ref": "#/LayerAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "layers": {
            "type": "array",
            "description": "A list of layers or errors.",
            "items": {
                "$ref": "#/LayerAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "layers"
    ]
}
            },{
                "name": "GetBuildingMaterials",
                "version": "1.5.4",
                "description": "Returns the details of the given Building Material attributes.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds"
        },
        "fields": {
            "type": "array",
            "description": "The names of the fields to return for each Building Material; the identifier, index and name are always returned. Every field is returned when this is omitted.",
            "items": {
                "$ref": "#/BuildingMaterialAttributeField"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "buildingMaterials": {
            "type": "array",
            "description": "A list of building materials or errors.",
            "items": {
                "$ref": "#/BuildingMaterialAttributeOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "buildingMaterials"
    ]
}
            },{
                "name": "GetFontsByName",
                "version": "1.7.3",
                "description": "Finds loaded fonts by name through Archicad's font search and returns their index (as Text and Label fields reference fonts in fontIndex) and name, or an error for a name no loaded font has.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "fontNames": {
            "type": "array",
            "description": "The font names to find.",
            "items": {
                "type": "string"
            },
            "minItems": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "fontNames"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "fonts": {
            "type": "array",
            "description": "One item per name, in the order given.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "fontIndex": {
                                "type": "integer",
                                "description": "The font's index, as fontIndex of text fields takes it."
                            },
                            "fontName": {
                                "type": "string",
                                "description": "The font's name as Archicad stores it."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "fontIndex",
                            "fontName"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "fonts"
    ]
}
            },{
                "name": "GetUserDataOfAttributes",
                "version": "1.8.0",
                "description": "Reads the key-value pairs stored on attributes by SetUserDataOfAttributes. Each attribute answers its pairs in stored order (none when it holds no user data) or an error of its own, for example when its user data has another layout.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes to read, by identifier."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "userDataOfAttributes": {
            "type": "array",
            "description": "One item per input attribute, in input order.",
            "items": {
                "oneOf": [
                    {
                        "type": "object",
                        "properties": {
                            "pairs": {
                                "$ref": "#/UserDataPairs"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "pairs"
                        ]
                    },
                    {
                        "$ref": "#/ErrorItem"
                    }
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "userDataOfAttributes"
    ]
}
            },{
                "name": "SetUserDataOfAttributes",
                "version": "1.8.0",
                "description": "Stores string values under keys in the user data of attributes, for scripts to keep their own state on an attribute. The given pairs are set first (an existing key takes the new value, a new key is appended), then the listed keys are removed; other keys stay as they are. User data of another layout is left unchanged. Archicad keeps no undo record of the change.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes to change, by identifier."
        },
        "pairs": {
            "$ref": "#/UserDataPairs",
            "description": "The pairs to set: an existing key takes the new value, a new key is appended."
        },
        "keysToDelete": {
            "$ref": "#/UserDataKeysToDelete",
            "description": "The keys to remove after the pairs are set."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteUserDataOfAttributes",
                "version": "1.8.0",
                "description": "Removes the user data of attributes, every key at once. User data of any layout is removed. Archicad keeps no undo record of the change.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIds",
            "description": "The attributes whose user data is removed, by identifier."
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            }]
        },{
            "name": "IFC Commands",
            "commands": [{
                "name": "IFCFileOperation",
                "version": "1.2.6",
                "description": "Executes an IFC file operation: opens or merges an IFC file, or saves the project as an IFC file. Without translatorName the operation runs through Archicad's IFC add-on, and a save uses the translator that Archicad offers in its Save dialog. With translatorName the project is saved with that IFC export translator, as GetIFCExportTranslators lists them, and elementsToExport chooses the elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "method": {
            "type": "string",
            "description": "The operation: open the IFC file as a project, merge it into the open project, or save the project as the IFC file.",
            "enum": [
                "save",
                "merge",
                "open"
            ]
        },
        "ifcFilePath": {
            "type": "string",
            "description": "The IFC file to open, merge or write."
        },
        "fileType": {
            "type": "string",
            "description": "Optional, ifc by default. The IFC file's type.",
            "enum": [
                "ifc",
                "ifcxml",
                "ifczip",
                "ifcxmlzip"
            ]
        },
        "translatorName": {
            "type": "string",
            "description": "Optional, only for save: the name of the IFC export translator to save with. Needs a fileType of ifc or ifczip."
        },
        "elementsToExport": {
            "$ref": "#/IFCElementsToExport",
            "description": "Optional, VisibleElementsOnAllStories by default; only for save and only together with translatorName."
        }
    },
    "additionalProperties": false,
    "required": [
        "method",
        "ifcFilePath"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            }]
        },{
            "name": "Library Commands",
            "commands": []
        },{
            "name": "Teamwork Commands",
            "commands": []
        },{
            "name": "Navigator Commands",
            "commands": [{
                "name": "GetModelViewOptions",
                "version": "1.1.4",
                "description": "Gets all model view options",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "modelViewOptions": {
            "type": "array",
            "description": "The model view option combinations in the order of their indices, from 1. A combination that cannot be read is left out.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The name of the combination."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "modelViewOptions"
    ]
}
            },{
                "name": "FindModelViewOption",
                "version": "1.8.0",
                "description": "Finds a model view option combination by id or by name and returns its index, id, name and flags. The id wins when both are given; a combination that Archicad's search by id misses is found by a scan of all combinations. Available from Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "modelViewOptionId": {
            "type": "object",
            "description": "The identifier of a model view option combination.",
            "properties": {
                "guid": {
                    "$ref": "#/Guid"
                }
            },
            "additionalProperties": false,
            "required": [
                "guid"
            ]
        },
        "name": {
            "type": "string",
            "description": "The name of the combination, as shown in Document > Model View > Model View Options."
        }
    },
    "additionalProperties": false,
    "oneOf": [
        {
            "required": [
                "modelViewOptionId"
            ]
        },
        {
            "required": [
                "name"
            ]
        }
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "index": {
                    "type": "integer",
                    "description": "The index of the combination, from 1."
                },
                "modelViewOptionId": {
                    "type": "object",
                    "description": "The identifier of a model view option combination.",
                    "properties": {
                        "guid": {
                            "$ref": "#/Guid"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "guid"
                    ]
                },
                "name": {
                    "type": "string",
                    "description": "The name of the combination."
                },
                "flags": {
                    "type": "integer",
                    "description": "The flags of the combination as Archicad returns them."
                }
            },
            "additionalProperties": false,
            "required": [
                "index",
                "modelViewOptionId",
                "name",
                "flags"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetViewOptions",
                "version": "1.8.0",
                "description": "Gets the model view options and on-screen view options of the current plan window, and the index of the model view option combination it applies.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "modelViewOptionIndex": {
                    "type": "integer",
                    "description": "The index of the model view option combination the window applies, in the order of GetModelViewOptions from 1."
                },
                "viewOptions": {
                    "type": "object",
                    "properties": {
                        "modelViewOptions": {
                            "type": "object",
                            "description": "The model view options of the window, named after the API members.",
                            "properties": {
                                "doorMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "windowMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "skylightMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "sectionMarker": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "beamMethod": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "roofShellMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "showColumnSymbol": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "slabMethod": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "coluHiddenlineUnderSlabs": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "beamHiddenlineUnderSlabs": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "zoneHideZoneStamp": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "curtainWall": {
                                    "type": "object",
                                    "description": "The curtain wall part.",
                                    "properties": {
                                        "cwFrameDetailLevel": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        },
                                        "cwPanelDetailLevel": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        },
                                        "cwJunctionDetailLevel": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        },
                                        "cwAccessoryDetailLevel": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        }
                                    },
                                    "additionalProperties": true
                                },
                                "stair": {
                                    "type": "object",
                                    "description": "The stair part.",
                                    "properties": {
                                        "stair3DDetailLevel": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        },
                                        "stairFloorPlanVisualization": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        },
                                        "showStairHeadroom": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompWalkingLine": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompNumbering": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompUPDOWNText": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompDescription": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompTreadAccessories": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompStructureBeamSupport": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompStructureStringers": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairFloorPlanCompStructureCantilevered": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairReflectedCompWalkingLine": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairReflectedCompDescription": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairReflectedCompStructureBeamSupport": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairReflectedCompStructureStringers": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairReflectedCompStructureCantilevered": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "stairSchemeSurfaceIndex": {
                                            "type": "integer",
                                            "description": "An attribute index, a signed 32-bit value."
                                        },
                                        "stairSchemeCutLineIndex": {
                                            "type": "integer",
                                            "description": "An attribute index, a signed 32-bit value."
                                        },
                                        "stairSchemeCutLinePenIndex": {
                                            "type": "integer",
                                            "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                        },
                                        "stairSchemeUncutLineIndex": {
                                            "type": "integer",
                                            "description": "An attribute index, a signed 32-bit value."
                                        },
                                        "stairSchemeUncutLinePenIndex": {
                                            "type": "integer",
                                            "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                        }
                                    },
                                    "additionalProperties": true
                                },
                                "railing": {
                                    "type": "object",
                                    "description": "The railing part.",
                                    "properties": {
                                        "railing3DDetailLevel": {
                                            "type": "integer",
                                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                        },
                                        "railing2DDisplayCompPosts": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railing2DDisplayCompTopRail": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railing2DDisplayCompHandrails": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railing2DDisplayCompRails": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railing2DDisplayCompInnerPosts": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railing2DDisplayCompBalusters": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railing2DDisplayCompPanels": {
                                            "type": "boolean",
                                            "description": "A switch."
                                        },
                                        "railingSchemeSurfaceIndex": {
                                            "type": "integer",
                                            "description": "An attribute index, a signed 32-bit value."
                                        },
                                        "railingSchemeCutLineIndex": {
                                            "type": "integer",
                                            "description": "An attribute index, a signed 32-bit value."
                                        },
                                        "railingSchemeCutLinePenIndex": {
                                            "type": "integer",
                                            "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                        },
                                        "railingSchemeUncutLineIndex": {
                                            "type": "integer",
                                            "description": "An attribute index, a signed 32-bit value."
                                        },
                                        "railingSchemeUncutLinePenIndex": {
                                            "type": "integer",
                                            "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                        }
                                    },
                                    "additionalProperties": true
                                }
                            },
                            "additionalProperties": true
                        },
                        "onScreenViewOptions": {
                            "type": "object",
                            "description": "The on-screen view options of the window, named after the API members.",
                            "properties": {
                                "wallMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "showRoofPivLine": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showFillHandles": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "lineWeight": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "textMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "figureMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "showExtrudedBodies": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "camPathViewMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "wallMethod": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "showMarkerRange": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "filldrawingMode": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "splineMode": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showDrawingFrames": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showMasterItems": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "boldCutLines": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showSourceMarkerBound": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showDimensionAllLines": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showOpeningCuttingBodies": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "showOpeningReferences": {
                                    "type": "boolean",
                                    "description": "A switch."
                                }
                            },
                            "additionalProperties": true
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "modelViewOptions",
                        "onScreenViewOptions"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "modelViewOptionIndex",
                "viewOptions"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetViewOptions",
                "version": "1.8.0",
                "description": "Switches the current plan window to a model view option combination by index, and/or changes the given model view options and on-screen view options.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "modelViewOptionIndex": {
            "type": "integer",
            "minimum": 1,
            "description": "Switches the window to the combination with this index (from 1, as GetModelViewOptions lists them). Without viewOptions only the combination is switched."
        },
        "viewOptions": {
            "type": "object",
            "description": "The fields to change, named as in the answer of GetViewOptions; fields not given keep their current value. An integer that does not fit its field is refused.",
            "properties": {
                "modelViewOptions": {
                    "type": "object",
                    "description": "The model view options of the window, named after the API members.",
                    "properties": {
                        "doorMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "windowMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "skylightMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "sectionMarker": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "beamMethod": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "roofShellMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "showColumnSymbol": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "slabMethod": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "coluHiddenlineUnderSlabs": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "beamHiddenlineUnderSlabs": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "zoneHideZoneStamp": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "curtainWall": {
                            "type": "object",
                            "description": "The curtain wall part.",
                            "properties": {
                                "cwFrameDetailLevel": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "cwPanelDetailLevel": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "cwJunctionDetailLevel": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "cwAccessoryDetailLevel": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                }
                            },
                            "additionalProperties": true
                        },
                        "stair": {
                            "type": "object",
                            "description": "The stair part.",
                            "properties": {
                                "stair3DDetailLevel": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "stairFloorPlanVisualization": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "showStairHeadroom": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompWalkingLine": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompNumbering": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompUPDOWNText": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompDescription": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompTreadAccessories": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompStructureBeamSupport": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompStructureStringers": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairFloorPlanCompStructureCantilevered": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairReflectedCompWalkingLine": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairReflectedCompDescription": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairReflectedCompStructureBeamSupport": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairReflectedCompStructureStringers": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairReflectedCompStructureCantilevered": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "stairSchemeSurfaceIndex": {
                                    "type": "integer",
                                    "description": "An attribute index, a signed 32-bit value."
                                },
                                "stairSchemeCutLineIndex": {
                                    "type": "integer",
                                    "description": "An attribute index, a signed 32-bit value."
                                },
                                "stairSchemeCutLinePenIndex": {
                                    "type": "integer",
                                    "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                },
                                "stairSchemeUncutLineIndex": {
                                    "type": "integer",
                                    "description": "An attribute index, a signed 32-bit value."
                                },
                                "stairSchemeUncutLinePenIndex": {
                                    "type": "integer",
                                    "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                }
                            },
                            "additionalProperties": true
                        },
                        "railing": {
                            "type": "object",
                            "description": "The railing part.",
                            "properties": {
                                "railing3DDetailLevel": {
                                    "type": "integer",
                                    "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                                },
                                "railing2DDisplayCompPosts": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railing2DDisplayCompTopRail": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railing2DDisplayCompHandrails": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railing2DDisplayCompRails": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railing2DDisplayCompInnerPosts": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railing2DDisplayCompBalusters": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railing2DDisplayCompPanels": {
                                    "type": "boolean",
                                    "description": "A switch."
                                },
                                "railingSchemeSurfaceIndex": {
                                    "type": "integer",
                                    "description": "An attribute index, a signed 32-bit value."
                                },
                                "railingSchemeCutLineIndex": {
                                    "type": "integer",
                                    "description": "An attribute index, a signed 32-bit value."
                                },
                                "railingSchemeCutLinePenIndex": {
                                    "type": "integer",
                                    "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                },
                                "railingSchemeUncutLineIndex": {
                                    "type": "integer",
                                    "description": "An attribute index, a signed 32-bit value."
                                },
                                "railingSchemeUncutLinePenIndex": {
                                    "type": "integer",
                                    "description": "A pen index, a signed 16-bit value (-32768 to 32767)."
                                }
                            },
                            "additionalProperties": true
                        }
                    },
                    "additionalProperties": true
                },
                "onScreenViewOptions": {
                    "type": "object",
                    "description": "The on-screen view options of the window, named after the API members.",
                    "properties": {
                        "wallMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "showRoofPivLine": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showFillHandles": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "lineWeight": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "textMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "figureMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "showExtrudedBodies": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "camPathViewMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "wallMethod": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "showMarkerRange": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "filldrawingMode": {
                            "type": "integer",
                            "description": "A mode or level, a signed 8-bit value (-128 to 127), as Archicad's constant."
                        },
                        "splineMode": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showDrawingFrames": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showMasterItems": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "boldCutLines": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showSourceMarkerBound": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showDimensionAllLines": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showOpeningCuttingBodies": {
                            "type": "boolean",
                            "description": "A switch."
                        },
                        "showOpeningReferences": {
                            "type": "boolean",
                            "description": "A switch."
                        }
                    },
                    "additionalProperties": true
                }
            },
            "additionalProperties": false
        }
    },
    "additionalProperties": false
},
                "outputScheme": null
            },{
                "name": "GetViewSettings",
                "version": "1.1.4",
                "description": "Gets the view settings of navigator items",
                "inputScheme": {
    "type": "object",
    "properties": {
        "navigatorItemIds": {
            "$ref": "#/NavigatorItemIds"
        }
    },
    "additionalProperties": false,
    "required": [
        "navigatorItemIds"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "viewSettings": {
            "type": "array",
            "description": "The view settings or an error per input item, in input order.",
            "items": {
                "$ref": "#/ViewSettingsOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "viewSettings"
    ]
}
            },{
                "name": "SetViewSettings",
                "version": "1.1.4",
                "description": "Sets the view settings of navigator items",
                "inputScheme": {
    "type": "object",
    "properties": {
        "navigatorItemIdsWithViewSettings": {
            "type": "array",
            "description": "The views of the View Map and the settings to give them; settings not given keep their value.",
            "items": {
                "type": "object",
                "properties": {
                    "navigatorItemId": {
                        "$ref": "#/NavigatorItemId"
                    },
                    "viewSettings": {
                        "$ref": "#/ViewSettings"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "navigatorItemId",
                    "viewSettings"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "navigatorItemIdsWithViewSettings"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetView2DTransformations",
                "version": "1.1.7",
                "description": "Get zoom and rotation of 2D views",
                "inputScheme": {
    "type": "object",
    "properties": {
        "navigatorItemIds": {
            "$ref": "#/NavigatorItemIds",
            "description": "The navigator items whose databases are read; when given, databases is not looked at."
        },
        "databases": {
            "$ref": "#/Databases",
            "description": "The databases to read, when navigatorItemIds is not given. Without either, the current database is read."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "transformations": {
                    "type": "array",
                    "description": "One entry per navigator item or database, in the order of the input.",
                    "items": {
                        "$ref": "#/ViewTransformationsOrError"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "transformations"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetViewRotation",
                "version": "1.1.7",
                "description": "Set the rotation angle of 2D views via their floor plan database.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "navigatorItemIdsWithRotation": {
            "type": "array",
            "description": "The views and the rotation to store in each.",
            "items": {
                "type": "object",
                "properties": {
                    "navigatorItemId": {
                        "$ref": "#/NavigatorItemId"
                    },
                    "rotation": {
                        "type": "number",
                        "description": "The view rotation angle in radians."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "navigatorItemId",
                    "rotation"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "navigatorItemIdsWithRotation"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults"
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "Set3DCutPlanes",
                "version": "1.3.1",
                "description": "Sets the 3D cut planes. An empty cutPlanes array switches the 3D cut off.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "cutPlanes": {
            "type": "array",
            "description": "The cut planes. An empty array switches the 3D cut off. The side of a plane its normal vector points to is cut away and the other side is kept (to be confirmed in Archicad). pd is in meters.",
            "items": {
                "type": "object",
                "description": "Defines a 3D cut plane using the plane equation: pa*x + pb*y + pc*z + pd = 0",
                "properties": {
                    "pa": {
                        "type": "number",
                        "description": "Coefficient of x in the plane equation. The x coordinate of the normal vector of the plane."
                    },
                    "pb": {
                        "type": "number",
                        "description": "Coefficient of y in the plane equation. The y coordinate of the normal vector of the plane."
                    },
                    "pc": {
                        "type": "number",
                        "description": "Coefficient of z in the plane equation. The z coordinate of the normal vector of the plane."
                    },
                    "pd": {
                        "type": "number",
                        "description": "Constant term in the plane equation, in meters. The distance of the plane from the origin along the normal vector."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "pa",
                    "pb",
                    "pc",
                    "pd"
                ]
            }
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "description": "The result of the execution.",
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "success": {
                    "type": "boolean",
                    "enum": [
                        true
                    ],
                    "description": "Always true for a successful execution."
                }
            },
            "additionalProperties": false,
            "required": [
                "success"
            ]
        },
        {
            "type": "object",
            "properties": {
                "success": {
                    "type": "boolean",
                    "enum": [
                        false
                    ],
                    "description": "Always false for a failed execution."
                },
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code, or 0x81060068 for invalid parameters."
                        },
                        "message": {
                            "type": "string",
                            "description": "What went wrong."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "success",
                "error"
            ]
        }
    ]
}
            },{
                "name": "Get3DCutPlanes",
                "version": "1.7.3",
                "description": "Gets whether the 3D cut planes are on and the cut planes (pa, pb, pc, pd) of the 3D window, in the form accepted by Set3DCutPlanes.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "isCutPlanes": {
                    "type": "boolean",
                    "description": "Whether the 3D cut planes are switched on."
                },
                "useCustom": {
                    "type": "boolean",
                    "description": "Whether the custom cut settings are used."
                },
                "cutPlanes": {
                    "type": "array",
                    "description": "The cut planes, in the form accepted by Set3DCutPlanes: pa*x + pb*y + pc*z + pd = 0, pd in meters.",
                    "items": {
                        "type": "object",
                        "description": "Defines a 3D cut plane using the plane equation: pa*x + pb*y + pc*z + pd = 0",
                        "properties": {
                            "pa": {
                                "type": "number",
                                "description": "Coefficient of x in the plane equation. The x coordinate of the normal vector of the plane."
                            },
                            "pb": {
                                "type": "number",
                                "description": "Coefficient of y in the plane equation. The y coordinate of the normal vector of the plane."
                            },
                            "pc": {
                                "type": "number",
                                "description": "Coefficient of z in the plane equation. The z coordinate of the normal vector of the plane."
                            },
                            "pd": {
                                "type": "number",
                                "description": "Constant term in the plane equation, in meters. The distance of the plane from the origin along the normal vector."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "pa",
                            "pb",
                            "pc",
                            "pd"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "isCutPlanes",
                "useCustom",
                "cutPlanes"
            ]
        },
        {
            "type": "object",
            "description": "The error that kept the command from answering.",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code, or 0x81060068 for invalid parameters."
                        },
                        "message": {
                            "type": "string",
                            "description": "What went wrong."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "Get3DStyleDetails",
                "version": "1.7.3",
                "description": "Gets the settings of 3D styles by name (an empty name or no names means the current 3D style): rendering engine, model type, monochrome and background colors, contours, shadows and hatching. Available from Archicad 27.",
                "inputScheme": {"type": "object", "properties": {"names": {"type": "array", "description": "The names of the 3D styles. An empty name means the current 3D style. When omitted, the current 3D style is returned.", "items": {"type": "string"}}}, "additionalProperties": false, "required": []},
                "outputScheme": {"type": "object", "properties": {"styles": {"type": "array", "description": "The details of the 3D styles, in the order of the input names.", "items": {"oneOf": [{
    "type": "object",
    "properties": {
        "name": {"type": "string", "description": "The name of the 3D style, unique within the project."},
        "engineId": {"type": "integer", "description": "The id of the 3D rendering engine (API_3DStyle.engineId)."},
        "model3D": {"type": "integer", "description": "The 3D model type as the integer value of API_3DModelTypeID: 0 Block, 1 Wireframe, 2 Hidden Line, 3 Shading."},
        "transparency": {"type": "boolean", "description": "Transparency in shading."},
        "monochromeEnabled": {"type": "boolean", "description": "The model is shown in monochrome colors."},
        "monochromeSurfaceColor": {"$ref": "#/ColorRGB", "description": "The surface color of the monochrome model."},
        "monochromeContourColor": {"$ref": "#/ColorRGB", "description": "The contour color of the monochrome model."},
        "backgroundAsInRendering": {"type": "boolean", "description": "The background is the same as in the rendering settings."},
        "chainBackgroundColors": {"type": "boolean", "description": "The sky and the ground background colors are chained."},
        "backgroundSkyColor": {"$ref": "#/ColorRGB", "description": "The sky color of the background (API_3DStyle.bkgSkyColor)."},
        "backgroundColor": {"$ref": "#/ColorRGB", "description": "The (ground) color of the background (API_3DStyle.backGroundRGB)."},
        "shadingContours": {"type": "integer", "description": "The contours in shaded mode, as the integer value of API_ShadingContoursID: 0 off, 1 draft, 2 best."},
        "vectorialSunShadow": {"type": "integer", "description": "The vectorial sun shadow options, as the integer value of API_VectorShadowID: 0 off, 1 one level, 2 multi level."},
        "vectorialHatching": {"type": "boolean", "description": "Vectorial 3D hatching is on."},
        "contourThickness": {"type": "integer", "description": "The thickness of the contours, in pixels (16-bit)."},
        "silhouetteThickness": {"type": "integer", "description": "The thickness of the silhouettes, in pixels (16-bit)."},
        "vectorialHatchingThickness": {"type": "integer", "description": "The thickness of the vectorial hatching, in pixels (16-bit)."},
        "shadowContourThickness": {"type": "integer", "description": "The thickness of the shadow contours, in pixels (16-bit)."},
        "castShadowPercent": {"type": "integer", "description": "The intensity of the cast shadows, in percent (16-bit)."},
        "shadingPercent": {"type": "integer", "description": "The intensity of the shading, in percent (16-bit)."},
        "shadowElevation": {"type": "number", "description": "The elevation of the shadow plane, used by the one level vectorial sun shadow options."},
        "show3DHotSpotsOnly": {"type": "boolean", "description": "Only the 3D hotspots are shown."}
    },
    "additionalProperties": false,
    "required": ["name"]
}, {"$ref": "#/ErrorItem"}]}}}, "additionalProperties": false, "required": ["styles"]}
            },{
                "name": "Create3DStyles",
                "version": "1.7.3",
                "description": "Creates 3D styles. Each new style starts from the current 3D style and differs from it only in the given fields. Available from Archicad 27.",
                "inputScheme": {"type": "object", "properties": {"styles": {"type": "array", "description": "The 3D styles to create. Each starts from the current 3D style; only the given fields differ from it.", "items": {
    "type": "object",
    "properties": {
        "name": {"type": "string", "description": "The name of the 3D style, unique within the project."},
        "engineId": {"type": "integer", "description": "The id of the 3D rendering engine (API_3DStyle.engineId)."},
        "model3D": {"type": "integer", "description": "The 3D model type as the integer value of API_3DModelTypeID: 0 Block, 1 Wireframe, 2 Hidden Line, 3 Shading."},
        "transparency": {"type": "boolean", "description": "Transparency in shading."},
        "monochromeEnabled": {"type": "boolean", "description": "The model is shown in monochrome colors."},
        "monochromeSurfaceColor": {"$ref": "#/ColorRGB", "description": "The surface color of the monochrome model."},
        "monochromeContourColor": {"$ref": "#/ColorRGB", "description": "The contour color of the monochrome model."},
        "backgroundAsInRendering": {"type": "boolean", "description": "The background is the same as in the rendering settings."},
        "chainBackgroundColors": {"type": "boolean", "description": "The sky and the ground background colors are chained."},
        "backgroundSkyColor": {"$ref": "#/ColorRGB", "description": "The sky color of the background (API_3DStyle.bkgSkyColor)."},
        "backgroundColor": {"$ref": "#/ColorRGB", "description": "The (ground) color of the background (API_3DStyle.backGroundRGB)."},
        "shadingContours": {"type": "integer", "description": "The contours in shaded mode, as the integer value of API_ShadingContoursID: 0 off, 1 draft, 2 best."},
        "vectorialSunShadow": {"type": "integer", "description": "The vectorial sun shadow options, as the integer value of API_VectorShadowID: 0 off, 1 one level, 2 multi level."},
        "vectorialHatching": {"type": "boolean", "description": "Vectorial 3D hatching is on."},
        "contourThickness": {"type": "integer", "description": "The thickness of the contours, in pixels (16-bit)."},
        "silhouetteThickness": {"type": "integer", "description": "The thickness of the silhouettes, in pixels (16-bit)."},
        "vectorialHatchingThickness": {"type": "integer", "description": "The thickness of the vectorial hatching, in pixels (16-bit)."},
        "shadowContourThickness": {"type": "integer", "description": "The thickness of the shadow contours, in pixels (16-bit)."},
        "castShadowPercent": {"type": "integer", "description": "The intensity of the cast shadows, in percent (16-bit)."},
        "shadingPercent": {"type": "integer", "description": "The intensity of the shading, in percent (16-bit)."},
        "shadowElevation": {"type": "number", "description": "The elevation of the shadow plane, used by the one level vectorial sun shadow options."},
        "show3DHotSpotsOnly": {"type": "boolean", "description": "Only the 3D hotspots are shown."}
    },
    "additionalProperties": false,
    "required": ["name"]
}}}, "additionalProperties": false, "required": ["styles"]},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {"executionResults": {"$ref": "#/ExecutionResults"}},
            "additionalProperties": false,
            "required": ["executionResults"]
        },
        {"$ref": "#/ErrorItem"}
    ]
}
            },{
                "name": "Change3DStyles",
                "version": "1.7.3",
                "description": "Changes the given fields of existing 3D styles, identified by name. Available from Archicad 27.",
                "inputScheme": {"type": "object", "properties": {"styles": {"type": "array", "description": "The 3D styles to change, identified by their name. Only the given fields change.", "items": {
    "type": "object",
    "properties": {
        "name": {"type": "string", "description": "The name of the 3D style, unique within the project."},
        "engineId": {"type": "integer", "description": "The id of the 3D rendering engine (API_3DStyle.engineId)."},
        "model3D": {"type": "integer", "description": "The 3D model type as the integer value of API_3DModelTypeID: 0 Block, 1 Wireframe, 2 Hidden Line, 3 Shading."},
        "transparency": {"type": "boolean", "description": "Transparency in shading."},
        "monochromeEnabled": {"type": "boolean", "description": "The model is shown in monochrome colors."},
        "monochromeSurfaceColor": {"$ref": "#/ColorRGB", "description": "The surface color of the monochrome model."},
        "monochromeContourColor": {"$ref": "#/ColorRGB", "description": "The contour color of the monochrome model."},
        "backgroundAsInRendering": {"type": "boolean", "description": "The background is the same as in the rendering settings."},
        "chainBackgroundColors": {"type": "boolean", "description": "The sky and the ground background colors are chained."},
        "backgroundSkyColor": {"$ref": "#/ColorRGB", "description": "The sky color of the background (API_3DStyle.bkgSkyColor)."},
        "backgroundColor": {"$ref": "#/ColorRGB", "description": "The (ground) color of the background (API_3DStyle.backGroundRGB)."},
        "shadingContours": {"type": "integer", "description": "The contours in shaded mode, as the integer value of API_ShadingContoursID: 0 off, 1 draft, 2 best."},
        "vectorialSunShadow": {"type": "integer", "description": "The vectorial sun shadow options, as the integer value of API_VectorShadowID: 0 off, 1 one level, 2 multi level."},
        "vectorialHatching": {"type": "boolean", "description": "Vectorial 3D hatching is on."},
        "contourThickness": {"type": "integer", "description": "The thickness of the contours, in pixels (16-bit)."},
        "silhouetteThickness": {"type": "integer", "description": "The thickness of the silhouettes, in pixels (16-bit)."},
        "vectorialHatchingThickness": {"type": "integer", "description": "The thickness of the vectorial hatching, in pixels (16-bit)."},
        "shadowContourThickness": {"type": "integer", "description": "The thickness of the shadow contours, in pixels (16-bit)."},
        "castShadowPercent": {"type": "integer", "description": "The intensity of the cast shadows, in percent (16-bit)."},
        "shadingPercent": {"type": "integer", "description": "The intensity of the shading, in percent (16-bit)."},
        "shadowElevation": {"type": "number", "description": "The elevation of the shadow plane, used by the one level vectorial sun shadow options."},
        "show3DHotSpotsOnly": {"type": "boolean", "description": "Only the 3D hotspots are shown."}
    },
    "additionalProperties": false,
    "required": ["name"]
}}}, "additionalProperties": false, "required": ["styles"]},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {"executionResults": {"$ref": "#/ExecutionResults"}},
            "additionalProperties": false,
            "required": ["executionResults"]
        },
        {"$ref": "#/ErrorItem"}
    ]
}
            },{
                "name": "Get3DProjectionSettings",
                "version": "1.7.2",
                "description": "Gets the 3D projection settings of the 3D window: whether it is perspective or axonometric, the camera and target position, view cone, roll angle, distance and azimuth of a perspective, or the transformation matrix of an axonometry.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "isPersp": {
                    "type": "boolean",
                    "description": "True for a perspective projection, false for an axonometric one."
                },
                "cameraElementId": {
                    "type": "object",
                    "description": "The Camera element the projection was set from. Missing when the projection does not come from a camera.",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId"
                    ]
                },
                "activeCameraSetElementId": {
                    "type": "object",
                    "description": "The active Camera Set element. Missing when there is none.",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId"
                    ]
                },
                "perspective": {
                    "$ref": "#/PerspectiveProjectionParameters",
                    "description": "The perspective parameters. Present only when isPersp is true."
                },
                "axonometric": {
                    "type": "object",
                    "description": "The parameters of an axonometric projection. Present only when isPersp is false.",
                    "properties": {
                        "transformationMatrix": {
                            "type": "array",
                            "description": "The 3x4 transformation matrix of the axonometric projection, row by row (12 numbers).",
                            "items": {
                                "type": "number"
                            },
                            "minItems": 12,
                            "maxItems": 12
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "transformationMatrix"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "isPersp"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "Set3DProjectionSettings",
                "version": "1.7.2",
                "description": "Sets a perspective projection for the 3D window. Every perspective parameter is required: read a known good set with Get3DProjectionSettings and pass it back, with the values to change replaced.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "perspective": {
            "$ref": "#/PerspectiveProjectionParameters",
            "description": "The perspective to set; every field is required."
        }
    },
    "additionalProperties": false,
    "required": [
        "perspective"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetDocumentFrom3DDefaults",
                "version": "1.8.0",
                "description": "Gets the defaults a newly created 3D Document starts with: name, reference ID, vectorial hatching and sun shadows, transparency, connection to the model, surfaces, boundary contours and the uniform cut, uncut, shadow and hidden edge attributes.",
                "inputScheme": null,
                "outputScheme": {"oneOf": [{"type": "object", "properties": {
        "name": {"type": "string", "description": "The name of a new 3D Document."},
        "refId": {"type": "string", "description": "The reference ID of a new 3D Document."},
        "vect3DHatching": {"type": "boolean", "description": "Vectorial 3D hatching."},
        "vectSunShadow": {"type": "boolean", "description": "Vectorial sun shadows."},
        "mustBeTransparent": {"type": "boolean", "description": "Transparency of the model."},
        "intPlanConn": {"type": "string", "description": "The connection of the 3D Document to the model.", "enum": ["Online", "Offline", "Drawing"]},
        "materialFrom3D": {"type": "boolean", "description": "Use the surfaces of the 3D model; when false, cMater is used for every element."},
        "contureOff": {"type": "boolean", "description": "Contours off."},
        "cMater": {"type": "integer", "description": "The index of the uniform surface (material), used when materialFrom3D is false."},
        "boundaryDisplay": {"type": "string", "description": "How the boundary contours are displayed.", "enum": ["UncutContours", "NoContours", "OverrideContours"]},
        "boundaryPen": {"type": "integer", "description": "The pen of the boundary contours, used with OverrideContours."},
        "boundaryLineType": {"type": "integer", "description": "The index of the line type of the boundary contours, used with OverrideContours."},
        "attributeOptions": {
            "type": "object",
            "description": "The uniform attribute options (cut and uncut surfaces, shading, hidden edges).",
            "properties": {
                "shouldUseUniformCutAttributes": {"type": "boolean", "description": "Use uniform attributes on the cut surfaces."},
                "uniformLineType": {"type": "integer", "description": "The index of the uniform line type of the cut surfaces."},
                "uniformFillPen": {"type": "integer", "description": "The uniform fill pen of the cut surfaces."},
                "uniformFillBkgPen": {"type": "integer", "description": "The uniform fill background pen of the cut surfaces."},
                "shouldUseUncutSurfaceFill": {"type": "boolean", "description": "Fill the uncut surfaces."},
                "uncutSurfaceBkgPen": {"type": "integer", "description": "The background pen of the uncut surfaces."},
                "shouldUseElemPen": {"type": "boolean", "description": "Use a uniform pen for the element contours."},
                "elemPen": {"type": "integer", "description": "The uniform pen of the element contours."},
                "shadFillPen": {"type": "integer", "description": "The pen of the shadow fill."},
                "shadFill": {"type": "integer", "description": "The index of the shadow fill."},
                "shadFillBkgPen": {"type": "integer", "description": "The background pen of the shadow fill."},
                "shadContPen": {"type": "integer", "description": "The pen of the shadow contours."},
                "hiddenEdgeLineType": {"type": "integer", "description": "The index of the line type of the hidden edges."},
                "hiddenEdgeLinePen": {"type": "integer", "description": "The pen of the hidden edges."}
            },
            "additionalProperties": false
        }
    }, "additionalProperties": false, "required": ["name", "refId", "vect3DHatching", "vectSunShadow", "mustBeTransparent", "materialFrom3D", "contureOff", "cMater", "boundaryPen", "boundaryLineType", "attributeOptions"]}, {"type": "object", "properties": {"error": {"type": "object", "properties": {"code": {"type": "integer", "description": "Archicad's error code."}, "message": {"type": "string", "description": "What went wrong."}}, "additionalProperties": false, "required": ["code", "message"]}}, "additionalProperties": false, "required": ["error"]}]}
            },{
                "name": "SetDocumentFrom3DDefaults",
                "version": "1.8.0",
                "description": "Sets the defaults a newly created 3D Document starts with. Only the given fields change, the others keep their current default; existing 3D Documents are not affected.",
                "inputScheme": {"type": "object", "description": "Only the given fields are changed, the rest keep their current default.", "properties": {
        "name": {"type": "string", "description": "The name of a new 3D Document."},
        "refId": {"type": "string", "description": "The reference ID of a new 3D Document."},
        "vect3DHatching": {"type": "boolean", "description": "Vectorial 3D hatching."},
        "vectSunShadow": {"type": "boolean", "description": "Vectorial sun shadows."},
        "mustBeTransparent": {"type": "boolean", "description": "Transparency of the model."},
        "intPlanConn": {"type": "string", "description": "The connection of the 3D Document to the model.", "enum": ["Online", "Offline", "Drawing"]},
        "materialFrom3D": {"type": "boolean", "description": "Use the surfaces of the 3D model; when false, cMater is used for every element."},
        "contureOff": {"type": "boolean", "description": "Contours off."},
        "cMater": {"type": "integer", "description": "The index of the uniform surface (material), used when materialFrom3D is false."},
        "boundaryDisplay": {"type": "string", "description": "How the boundary contours are displayed.", "enum": ["UncutContours", "NoContours", "OverrideContours"]},
        "boundaryPen": {"type": "integer", "description": "The pen of the boundary contours, used with OverrideContours."},
        "boundaryLineType": {"type": "integer", "description": "The index of the line type of the boundary contours, used with OverrideContours."},
        "attributeOptions": {
            "type": "object",
            "description": "The uniform attribute options (cut and uncut surfaces, shading, hidden edges).",
            "properties": {
                "shouldUseUniformCutAttributes": {"type": "boolean", "description": "Use uniform attributes on the cut surfaces."},
                "uniformLineType": {"type": "integer", "description": "The index of the uniform line type of the cut surfaces."},
                "uniformFillPen": {"type": "integer", "description": "The uniform fill pen of the cut surfaces."},
                "uniformFillBkgPen": {"type": "integer", "description": "The uniform fill background pen of the cut surfaces."},
                "shouldUseUncutSurfaceFill": {"type": "boolean", "description": "Fill the uncut surfaces."},
                "uncutSurfaceBkgPen": {"type": "integer", "description": "The background pen of the uncut surfaces."},
                "shouldUseElemPen": {"type": "boolean", "description": "Use a uniform pen for the element contours."},
                "elemPen": {"type": "integer", "description": "The uniform pen of the element contours."},
                "shadFillPen": {"type": "integer", "description": "The pen of the shadow fill."},
                "shadFill": {"type": "integer", "description": "The index of the shadow fill."},
                "shadFillBkgPen": {"type": "integer", "description": "The background pen of the shadow fill."},
                "shadContPen": {"type": "integer", "description": "The pen of the shadow contours."},
                "hiddenEdgeLineType": {"type": "integer", "description": "The index of the line type of the hidden edges."},
                "hiddenEdgeLinePen": {"type": "integer", "description": "The pen of the hidden edges."}
            },
            "additionalProperties": false
        }
    }, "additionalProperties": false},
                "outputScheme": {"$ref": "#/ExecutionResult"}
            },{
                "name": "Get3DWindowSettings",
                "version": "1.7.3",
                "description": "Gets the 3D window settings: the pixel size of the 3D window and the zoom (scale and displacement) of its projection.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "description": "The 3D window settings.",
            "properties": {
                "hSize": {
                    "type": "integer",
                    "description": "The horizontal size of the 3D window in pixels."
                },
                "vSize": {
                    "type": "integer",
                    "description": "The vertical size of the 3D window in pixels."
                },
                "zoomScaleX": {
                    "type": "number",
                    "description": "The horizontal zoom scale of the 3D projection."
                },
                "zoomScaleY": {
                    "type": "number",
                    "description": "The vertical zoom scale of the 3D projection."
                },
                "zoomDispX": {
                    "type": "number",
                    "description": "The horizontal displacement (pan) of the 3D projection."
                },
                "zoomDispY": {
                    "type": "number",
                    "description": "The vertical displacement (pan) of the 3D projection."
                }
            },
            "additionalProperties": false,
            "required": [
                "hSize",
                "vSize",
                "zoomScaleX",
                "zoomScaleY",
                "zoomDispX",
                "zoomDispY"
            ]
        },
        {
            "type": "object",
            "description": "The error that kept the command from answering.",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code, or 0x81060068 for invalid parameters."
                        },
                        "message": {
                            "type": "string",
                            "description": "What went wrong."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "Set3DWindowSettings",
                "version": "1.7.3",
                "description": "Changes the pixel size of the 3D window and/or the zoom (scale and displacement) of its projection; the values not given are kept. Returns the settings read back after the change. Archicad may need a rebuild of the 3D window (RebuildView) before it shows the change, e.g. before SaveCurrentWindowAsImage.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "hSize": {
            "type": "integer",
            "description": "The horizontal size of the 3D window in pixels.",
            "minimum": 1,
            "maximum": 32767
        },
        "vSize": {
            "type": "integer",
            "description": "The vertical size of the 3D window in pixels.",
            "minimum": 1,
            "maximum": 32767
        },
        "zoomScaleX": {
            "type": "number",
            "description": "The horizontal zoom scale of the 3D projection.",
            "exclusiveMinimum": 0
        },
        "zoomScaleY": {
            "type": "number",
            "description": "The vertical zoom scale of the 3D projection.",
            "exclusiveMinimum": 0
        },
        "zoomDispX": {
            "type": "number",
            "description": "The horizontal displacement (pan) of the 3D projection."
        },
        "zoomDispY": {
            "type": "number",
            "description": "The vertical displacement (pan) of the 3D projection."
        }
    },
    "additionalProperties": false,
    "minProperties": 1,
    "required": []
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "description": "The 3D window settings.",
            "properties": {
                "hSize": {
                    "type": "integer",
                    "description": "The horizontal size of the 3D window in pixels."
                },
                "vSize": {
                    "type": "integer",
                    "description": "The vertical size of the 3D window in pixels."
                },
                "zoomScaleX": {
                    "type": "number",
                    "description": "The horizontal zoom scale of the 3D projection."
                },
                "zoomScaleY": {
                    "type": "number",
                    "description": "The vertical zoom scale of the 3D projection."
                },
                "zoomDispX": {
                    "type": "number",
                    "description": "The horizontal displacement (pan) of the 3D projection."
                },
                "zoomDispY": {
                    "type": "number",
                    "description": "The vertical displacement (pan) of the 3D projection."
                }
            },
            "additionalProperties": false,
            "required": [
                "hSize",
                "vSize",
                "zoomScaleX",
                "zoomScaleY",
                "zoomDispX",
                "zoomDispY"
            ]
        },
        {
            "type": "object",
            "description": "The error that kept the command from answering.",
            "properties": {
                "error": {
                    "type": "object",
                    "properties": {
                        "code": {
                            "type": "integer",
                            "description": "Archicad's error code, or 0x81060068 for invalid parameters."
                        },
                        "message": {
                            "type": "string",
                            "description": "What went wrong."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "code",
                        "message"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "error"
            ]
        }
    ]
}
            },{
                "name": "Get3DFilterAndCutSettings",
                "version": "1.8.0",
                "description": "Gets the 'Filter and Cut Elements in 3D' settings of the 3D window: the stories shown, the filter mode and which element types are shown. Available from Archicad 27.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "settings": {
                    "type": "object",
                    "description": "The 'Filter and Cut Elements in 3D' settings of the 3D window (API_3DFilterAndCutSettings), with its field names. The marquee filter is not included.",
                    "properties": {
                        "firstStory3D": {
                            "type": "integer",
                            "description": "The first story shown."
                        },
                        "lastStory3D": {
                            "type": "integer",
                            "description": "The last story shown."
                        },
                        "allStories": {
                            "type": "boolean",
                            "description": "Whether all stories are shown; if false, firstStory3D to lastStory3D."
                        },
                        "trimToStoryRange": {
                            "type": "boolean",
                            "description": "Whether the elements are trimmed to the shown story range."
                        },
                        "filterMode": {
                            "type": "string",
                            "description": "How the elements shown are chosen.",
                            "enum": [
                                "FilterByRules",
                                "FilterBySelection",
                                "FilterByMarqueeAndRules"
                            ]
                        },
                        "elemTypeFilter": {
                            "type": "array",
                            "description": "Whether each element type is shown. On Set only the listed element types are changed.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "elementType": {
                                        "$ref": "#/ElementType"
                                    },
                                    "show": {
                                        "type": "boolean",
                                        "description": "Whether elements of the type are shown."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "elementType",
                                    "show"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false
                }
            },
            "additionalProperties": false,
            "required": [
                "settings"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "Set3DFilterAndCutSettings",
                "version": "1.8.0",
                "description": "Changes the 'Filter and Cut Elements in 3D' settings of the 3D window; only the given fields and the listed element types change. The whole record is applied in one undoable step, and the answer holds the settings as Archicad gives them back. Available from Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "settings": {
            "type": "object",
            "description": "The settings to change, in the form Get3DFilterAndCutSettings returns. Only the given keys are changed.",
            "properties": {
                "firstStory3D": {
                    "type": "integer",
                    "description": "The first story shown."
                },
                "lastStory3D": {
                    "type": "integer",
                    "description": "The last story shown."
                },
                "allStories": {
                    "type": "boolean",
                    "description": "Whether all stories are shown; if false, firstStory3D to lastStory3D."
                },
                "trimToStoryRange": {
                    "type": "boolean",
                    "description": "Whether the elements are trimmed to the shown story range."
                },
                "filterMode": {
                    "type": "string",
                    "description": "How the elements shown are chosen.",
                    "enum": [
                        "FilterByRules",
                        "FilterBySelection",
                        "FilterByMarqueeAndRules"
                    ]
                },
                "elemTypeFilter": {
                    "type": "array",
                    "description": "Whether each element type is shown. On Set only the listed element types are changed.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "elementType": {
                                "$ref": "#/ElementType"
                            },
                            "show": {
                                "type": "boolean",
                                "description": "Whether elements of the type are shown."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementType",
                            "show"
                        ]
                    }
                }
            },
            "additionalProperties": false
        },
        "rebuild": {
            "type": "boolean",
            "description": "If true, Archicad drops the partial conversion data, so the next rebuild of the 3D window is a full one. Default: false."
        }
    },
    "additionalProperties": false,
    "required": [
        "settings"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "settings": {
                    "type": "object",
                    "description": "The 'Filter and Cut Elements in 3D' settings of the 3D window (API_3DFilterAndCutSettings), with its field names. The marquee filter is not included.",
                    "properties": {
                        "firstStory3D": {
                            "type": "integer",
                            "description": "The first story shown."
                        },
                        "lastStory3D": {
                            "type": "integer",
                            "description": "The last story shown."
                        },
                        "allStories": {
                            "type": "boolean",
                            "description": "Whether all stories are shown; if false, firstStory3D to lastStory3D."
                        },
                        "trimToStoryRange": {
                            "type": "boolean",
                            "description": "Whether the elements are trimmed to the shown story range."
                        },
                        "filterMode": {
                            "type": "string",
                            "description": "How the elements shown are chosen.",
                            "enum": [
                                "FilterByRules",
                                "FilterBySelection",
                                "FilterByMarqueeAndRules"
                            ]
                        },
                        "elemTypeFilter": {
                            "type": "array",
                            "description": "Whether each element type is shown. On Set only the listed element types are changed.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "elementType": {
                                        "$ref": "#/ElementType"
                                    },
                                    "show": {
                                        "type": "boolean",
                                        "description": "Whether elements of the type are shown."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "elementType",
                                    "show"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false
                }
            },
            "additionalProperties": false,
            "required": [
                "settings"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetGridSettings",
                "version": "1.8.0",
                "description": "Gets the grid and snap grid settings of the database of the current window, and which database that is. Each database has grid settings of its own. Available from Archicad 27.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "database": {
                    "type": "object",
                    "description": "The database of the current window, whose grid settings these are.",
                    "properties": {
                        "databaseId": {
                            "$ref": "#/DatabaseId"
                        },
                        "windowType": {
                            "$ref": "#/WindowType"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "databaseId",
                        "windowType"
                    ]
                },
                "settings": {
                    "type": "object",
                    "description": "The grid settings (API_GridType), with its field names.",
                    "properties": {
                        "gridSwitch": {
                            "type": "boolean",
                            "description": "Whether the grid is visible."
                        },
                        "nLineMainX": {
                            "type": "integer",
                            "description": "The number of main horizontal grid lines."
                        },
                        "nLineMainY": {
                            "type": "integer",
                            "description": "The number of main vertical grid lines."
                        },
                        "nLineAuxX": {
                            "type": "integer",
                            "description": "The number of horizontal auxiliary grid lines."
                        },
                        "nLineAuxY": {
                            "type": "integer",
                            "description": "The number of vertical auxiliary grid lines."
                        },
                        "status": {
                            "type": "integer",
                            "description": "The status of the grid, as Archicad stores it."
                        },
                        "spaceMainX": {
                            "type": "number",
                            "description": "The horizontal spacing of the main grid, in meters."
                        },
                        "spaceMainY": {
                            "type": "number",
                            "description": "The vertical spacing of the main grid, in meters."
                        },
                        "spaceAuxX": {
                            "type": "number",
                            "description": "The horizontal spacing of the auxiliary grid, in meters."
                        },
                        "spaceAuxY": {
                            "type": "number",
                            "description": "The vertical spacing of the auxiliary grid, in meters."
                        },
                        "snapOffsX": {
                            "type": "number",
                            "description": "The horizontal offset of the snap grid, in meters."
                        },
                        "snapOffsY": {
                            "type": "number",
                            "description": "The vertical offset of the snap grid, in meters."
                        },
                        "snapStepX": {
                            "type": "number",
                            "description": "The horizontal spacing of the snap grid, in meters."
                        },
                        "snapStepY": {
                            "type": "number",
                            "description": "The vertical spacing of the snap grid, in meters."
                        },
                        "gridAngle": {
                            "type": "number",
                            "description": "The rotation angle of the grid, in radians."
                        },
                        "gridOffsX": {
                            "type": "number",
                            "description": "The X offset of the grid, in meters."
                        },
                        "gridOffsY": {
                            "type": "number",
                            "description": "The Y offset of the grid, in meters."
                        },
                        "gridOffsZ": {
                            "type": "number",
                            "description": "The Z offset of the grid, in meters."
                        },
                        "gridMode": {
                            "type": "integer",
                            "description": "0: none, 1: grid, 2: snap.",
                            "minimum": 0,
                            "maximum": 2
                        },
                        "backColor": {
                            "type": "object",
                            "description": "The background color.",
                            "properties": {
                                "red": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "green": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "blue": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "alpha": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                }
                            },
                            "additionalProperties": false
                        },
                        "gridColor": {
                            "type": "object",
                            "description": "The color of the grid lines.",
                            "properties": {
                                "red": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "green": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "blue": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "alpha": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                }
                            },
                            "additionalProperties": false
                        }
                    },
                    "additionalProperties": false
                }
            },
            "additionalProperties": false,
            "required": [
                "database",
                "settings"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetGridSettings",
                "version": "1.8.0",
                "description": "Changes the grid and snap grid settings of the database of the current window; only the given fields change. The whole record is applied in one undoable step, and the answer holds the settings as Archicad gives them back, which may differ from the input where Archicad adjusts a value. Available from Archicad 27.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "settings": {
            "type": "object",
            "description": "The grid settings to change, in the form GetGridSettings returns. Only the given keys are changed; a color may give only some of its components.",
            "properties": {
                "gridSwitch": {
                    "type": "boolean",
                    "description": "Whether the grid is visible."
                },
                "nLineMainX": {
                    "type": "integer",
                    "description": "The number of main horizontal grid lines."
                },
                "nLineMainY": {
                    "type": "integer",
                    "description": "The number of main vertical grid lines."
                },
                "nLineAuxX": {
                    "type": "integer",
                    "description": "The number of horizontal auxiliary grid lines."
                },
                "nLineAuxY": {
                    "type": "integer",
                    "description": "The number of vertical auxiliary grid lines."
                },
                "status": {
                    "type": "integer",
                    "description": "The status of the grid, as Archicad stores it."
                },
                "spaceMainX": {
                    "type": "number",
                    "description": "The horizontal spacing of the main grid, in meters."
                },
                "spaceMainY": {
                    "type": "number",
                    "description": "The vertical spacing of the main grid, in meters."
                },
                "spaceAuxX": {
                    "type": "number",
                    "description": "The horizontal spacing of the auxiliary grid, in meters."
                },
                "spaceAuxY": {
                    "type": "number",
                    "description": "The vertical spacing of the auxiliary grid, in meters."
                },
                "snapOffsX": {
                    "type": "number",
                    "description": "The horizontal offset of the snap grid, in meters."
                },
                "snapOffsY": {
                    "type": "number",
                    "description": "The vertical offset of the snap grid, in meters."
                },
                "snapStepX": {
                    "type": "number",
                    "description": "The horizontal spacing of the snap grid, in meters."
                },
                "snapStepY": {
                    "type": "number",
                    "description": "The vertical spacing of the snap grid, in meters."
                },
                "gridAngle": {
                    "type": "number",
                    "description": "The rotation angle of the grid, in radians."
                },
                "gridOffsX": {
                    "type": "number",
                    "description": "The X offset of the grid, in meters."
                },
                "gridOffsY": {
                    "type": "number",
                    "description": "The Y offset of the grid, in meters."
                },
                "gridOffsZ": {
                    "type": "number",
                    "description": "The Z offset of the grid, in meters."
                },
                "gridMode": {
                    "type": "integer",
                    "description": "0: none, 1: grid, 2: snap.",
                    "minimum": 0,
                    "maximum": 2
                },
                "backColor": {
                    "type": "object",
                    "description": "The background color.",
                    "properties": {
                        "red": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        },
                        "green": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        },
                        "blue": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        },
                        "alpha": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        }
                    },
                    "additionalProperties": false
                },
                "gridColor": {
                    "type": "object",
                    "description": "The color of the grid lines.",
                    "properties": {
                        "red": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        },
                        "green": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        },
                        "blue": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        },
                        "alpha": {
                            "type": "number",
                            "minimum": 0,
                            "maximum": 1
                        }
                    },
                    "additionalProperties": false
                }
            },
            "additionalProperties": false
        }
    },
    "additionalProperties": false,
    "required": [
        "settings"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "database": {
                    "type": "object",
                    "description": "The database of the current window, whose grid settings these are.",
                    "properties": {
                        "databaseId": {
                            "$ref": "#/DatabaseId"
                        },
                        "windowType": {
                            "$ref": "#/WindowType"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "databaseId",
                        "windowType"
                    ]
                },
                "settings": {
                    "type": "object",
                    "description": "The grid settings (API_GridType), with its field names.",
                    "properties": {
                        "gridSwitch": {
                            "type": "boolean",
                            "description": "Whether the grid is visible."
                        },
                        "nLineMainX": {
                            "type": "integer",
                            "description": "The number of main horizontal grid lines."
                        },
                        "nLineMainY": {
                            "type": "integer",
                            "description": "The number of main vertical grid lines."
                        },
                        "nLineAuxX": {
                            "type": "integer",
                            "description": "The number of horizontal auxiliary grid lines."
                        },
                        "nLineAuxY": {
                            "type": "integer",
                            "description": "The number of vertical auxiliary grid lines."
                        },
                        "status": {
                            "type": "integer",
                            "description": "The status of the grid, as Archicad stores it."
                        },
                        "spaceMainX": {
                            "type": "number",
                            "description": "The horizontal spacing of the main grid, in meters."
                        },
                        "spaceMainY": {
                            "type": "number",
                            "description": "The vertical spacing of the main grid, in meters."
                        },
                        "spaceAuxX": {
                            "type": "number",
                            "description": "The horizontal spacing of the auxiliary grid, in meters."
                        },
                        "spaceAuxY": {
                            "type": "number",
                            "description": "The vertical spacing of the auxiliary grid, in meters."
                        },
                        "snapOffsX": {
                            "type": "number",
                            "description": "The horizontal offset of the snap grid, in meters."
                        },
                        "snapOffsY": {
                            "type": "number",
                            "description": "The vertical offset of the snap grid, in meters."
                        },
                        "snapStepX": {
                            "type": "number",
                            "description": "The horizontal spacing of the snap grid, in meters."
                        },
                        "snapStepY": {
                            "type": "number",
                            "description": "The vertical spacing of the snap grid, in meters."
                        },
                        "gridAngle": {
                            "type": "number",
                            "description": "The rotation angle of the grid, in radians."
                        },
                        "gridOffsX": {
                            "type": "number",
                            "description": "The X offset of the grid, in meters."
                        },
                        "gridOffsY": {
                            "type": "number",
                            "description": "The Y offset of the grid, in meters."
                        },
                        "gridOffsZ": {
                            "type": "number",
                            "description": "The Z offset of the grid, in meters."
                        },
                        "gridMode": {
                            "type": "integer",
                            "description": "0: none, 1: grid, 2: snap.",
                            "minimum": 0,
                            "maximum": 2
                        },
                        "backColor": {
                            "type": "object",
                            "description": "The background color.",
                            "properties": {
                                "red": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "green": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "blue": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "alpha": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                }
                            },
                            "additionalProperties": false
                        },
                        "gridColor": {
                            "type": "object",
                            "description": "The color of the grid lines.",
                            "properties": {
                                "red": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "green": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "blue": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                },
                                "alpha": {
                                    "type": "number",
                                    "minimum": 0,
                                    "maximum": 1
                                }
                            },
                            "additionalProperties": false
                        }
                    },
                    "additionalProperties": false
                }
            },
            "additionalProperties": false,
            "required": [
                "database",
                "settings"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "FitInWindow",
                "version": "1.3.1",
                "description": "Zooms to the given elements or fits everything in the window.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to zoom to; without them, or with an empty list, everything is fitted in the window."
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "ZoomToElements",
                "version": "1.8.0",
                "description": "Zooms the current window, 2D or 3D, to the given elements: selects them, zooms to the selection and restores the previous selection unless keepSelection is false.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The elements to zoom to."
        },
        "keepSelection": {
            "type": "boolean",
            "description": "Restore the selection the window had before the command (the default); with false the given elements stay selected.",
            "default": true
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "SetZoom",
                "version": "1.7.3",
                "description": "Zooms the current 2D window to the given box in model coordinates.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "zoomBox": {
            "$ref": "#/Zoom",
            "description": "The area to zoom the current 2D window to, in model coordinates (meters). The window keeps its aspect ratio, so the shown area may be larger than the box; the window's rotation is kept."
        }
    },
    "additionalProperties": false,
    "required": [
        "zoomBox"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "ResetZoom",
                "version": "1.7.3",
                "description": "Steps back in the zoom history of the current window, like Archicad's Zoom Back.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "numberOfStepsBack": {
            "type": "integer",
            "description": "The number of steps to go back in the zoom history of the current window.",
            "minimum": 1,
            "maximum": 32767,
            "default": 1
        }
    },
    "additionalProperties": false
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "CreateSections",
                "version": "1.5.0",
                "description": "Creates Section elements on the floor plan.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "sectionsData": {
            "type": "array",
            "description": "The sections to create, one per item.",
            "items": {
                "type": "object",
                "properties": {
                    "startCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The start of the section line, in meters."
                    },
                    "endCoordinate": {
                        "$ref": "#/Coordinate2D",
                        "description": "The end of the section line, in meters."
                    },
                    "depth": {
                        "type": "number",
                        "description": "The distance of the depth line from the section line, in meters; 1 when absent. The section looks to the left of its start-to-end direction, where its depth line lies; a negative depth puts the depth line on the right."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the section; cut to 255 characters."
                    },
                    "floorIndex": {
                        "type": "integer",
                        "description": "The story of the section; the current story when absent.",
                        "minimum": -32768,
                        "maximum": 32767
                    }
                },
                "additionalProperties": false,
                "required": [
                    "startCoordinate",
                    "endCoordinate"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "sectionsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "CreateInteriorElevations",
                "version": "1.5.8",
                "description": "Creates Interior Elevation elements on the floor plan.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "interiorElevationsData": {
            "type": "array",
            "description": "Array of data to create Interior Elevation elements.",
            "items": {
                "$ref": "#/InteriorElevationData"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "interiorElevationsData"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "elements": {
                    "$ref": "#/ElementIdsOrErrors"
                }
            },
            "additionalProperties": false,
            "required": [
                "elements"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            }]
        },{
            "name": "Graphic Override Commands",
            "commands": []
        },{
            "name": "Issue Management Commands",
            "commands": []
        },{
            "name": "Revision Management Commands",
            "commands": []
        },{
            "name": "Design Options Commands",
            "commands": []
        },{
            "name": "Keynote Commands",
            "commands": []
        },{
            "name": "Project Data Commands",
            "commands": [{
                "name": "GetProjectDataKeys",
                "version": "1.7.3",
                "description": "Lists the project data stored by Orvak in the project: the names, the identifiers of the add-on objects that store them, whether they are kept on this client only and the Teamwork user who has reserved them.",
                "inputScheme": null,
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "keys": {
                    "type": "array",
                    "description": "One item per project datum.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The name of the project datum."
                            },
                            "guid": {
                                "type": "string",
                                "description": "The identifier of the add-on object that stores the datum."
                            },
                            "clientOnly": {
                                "type": "boolean",
                                "description": "True when the datum is stored on this client only."
                            },
                            "teamworkOwner": {
                                "$ref": "#/User"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "name",
                            "guid",
                            "clientOnly"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "keys"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetProjectData",
                "version": "1.7.3",
                "description": "Gets the content of the project data with the given names.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "The names of the project data.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "names"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "values": {
                    "type": "array",
                    "description": "One item per given name, in the given order.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "name": {
                                        "type": "string",
                                        "description": "The name as given."
                                    },
                                    "content": {
                                        "type": "string",
                                        "description": "The text stored under the name."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "name",
                                    "content"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "values"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "SetProjectData",
                "version": "1.7.3",
                "description": "Creates or overwrites project data: text (for example JSON) saved in the project under a name. Data that exists is overwritten and keeps its kind.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "values": {
            "type": "array",
            "description": "The project data to create or overwrite.",
            "items": {
                "type": "object",
                "properties": {
                    "name": {
                        "type": "string",
                        "minLength": 1,
                        "description": "The name of the datum. Prefix it with the name of your tool (for example 'my-tool/settings'), so that scripts do not overwrite each other's data."
                    },
                    "content": {
                        "type": "string",
                        "description": "The text to store, for example a JSON string."
                    },
                    "clientOnly": {
                        "type": "boolean",
                        "description": "Create the datum on this client only (not shared in Teamwork). Used only when the datum is created. Default: false."
                    },
                    "unique": {
                        "type": "boolean",
                        "description": "Create the datum as a unique add-on object, so that in Teamwork only one datum of the name can exist. Used only when the datum is created; cannot be combined with clientOnly. Default: false."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "name",
                    "content"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "values"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "DeleteProjectData",
                "version": "1.7.3",
                "description": "Deletes the project data with the given names.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "The names of the project data.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "names"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ReserveProjectData",
                "version": "1.7.3",
                "description": "Reserves the project data with the given names in Teamwork, so that other users cannot change it. Data that another user holds stays theirs and is listed under conflicts.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "The names of the project data.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "names"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResult": {
                    "$ref": "#/ExecutionResult"
                },
                "conflicts": {
                    "type": "array",
                    "description": "The project data that were not reserved because another user holds them.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The name of the datum."
                            },
                            "user": {
                                "$ref": "#/User"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "name",
                            "user"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResult"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "ReleaseProjectData",
                "version": "1.7.3",
                "description": "Releases the project data with the given names in Teamwork.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "The names of the project data.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "names"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "$ref": "#/ExecutionResult"
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "RequestProjectData",
                "version": "1.7.3",
                "description": "Requests the project data with the given names in Teamwork from the users who have reserved it, with an optional message.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "The names of the project data.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        },
        "mailText": {
            "type": "string",
            "description": "The message sent with the request. Default: empty."
        }
    },
    "additionalProperties": false,
    "required": [
        "names"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "$ref": "#/ExecutionResult"
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GrantProjectData",
                "version": "1.7.3",
                "description": "Grants the project data with the given names, reserved by the current user, to another Teamwork user.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "names": {
            "type": "array",
            "description": "The names of the project data.",
            "items": {
                "type": "string",
                "minLength": 1
            }
        },
        "toUserId": {
            "type": "integer",
            "minimum": 1,
            "maximum": 32767,
            "description": "The Teamwork user id of the receiving user, as GetProjectDataKeys or ReserveProjectData report it."
        }
    },
    "additionalProperties": false,
    "required": [
        "names",
        "toUserId"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "$ref": "#/ExecutionResult"
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            }]
        },{
            "name": "MEP Commands",
            "commands": []
        },{
            "name": "MEP Commands (extended)",
            "commands": []
        },{
            "name": "Analytical Commands",
            "commands": []
        },{
            "name": "Solid Element Operation Commands",
            "commands": [{
                "name": "CreateSolidElementLinks",
                "version": "1.5.4",
                "description": "Creates solid element operation links between target and operator elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "solidLinks": {
            "type": "array",
            "description": "List of solid element operation links to create.",
            "items": {
                "$ref": "#/SolidLinkData"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "solidLinks"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per link, aligned with the input."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "RemoveSolidElementLinks",
                "version": "1.5.4",
                "description": "Removes solid element operation links between target and operator elements.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "solidLinks": {
            "type": "array",
            "description": "List of solid element operation links to remove.",
            "items": {
                "$ref": "#/SolidLinkReference"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "solidLinks"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults",
                    "description": "One result per link, aligned with the input."
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "GetSolidElementLinks",
                "version": "1.5.4",
                "description": "Returns solid element operation links for each queried element, grouped by role (target or operator).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "Elements to query. Returns all solid links where each element is a target or an operator."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "solidLinks": {
            "type": "array",
            "description": "For each input element, the solid links where it acts as target and where it acts as operator.",
            "items": {
                "$ref": "#/SolidLinksOfElement"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "solidLinks"
    ]
}
            },{
                "name": "CreateSolidOperations",
                "version": "1.8.0",
                "description": "Runs a solid operation (subtraction, intersection, addition) on two morphs and returns the resulting morphs, one item per operation.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "operations": {
            "type": "array",
            "description": "The solid operations to run, each on two morphs. The target and the operator morph are replaced by the resulting morph.",
            "items": {
                "type": "object",
                "properties": {
                    "targetId": {
                        "$ref": "#/ElementId",
                        "description": "The target morph."
                    },
                    "operatorId": {
                        "$ref": "#/ElementId",
                        "description": "The operator morph."
                    },
                    "operation": {
                        "$ref": "#/SolidOperationType"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "targetId",
                    "operatorId",
                    "operation"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "operations"
    ]
},
                "outputScheme": {
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "results": {
                    "type": "array",
                    "description": "One item per operation, in the order of the input: the resulting morphs, or an error.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "elements": {
                                        "$ref": "#/Elements",
                                        "description": "The morphs created by the operation."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "elements"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "results"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
}
            },{
                "name": "TrimElements",
                "version": "1.5.9",
                "description": "Trims construction elements with a roof or shell: the roofs and shells in the list, or one given trimming element with a trim type.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The construction elements to trim. Without trimmingElement the roofs and shells among them do the trimming."
        },
        "trimmingElement": {
            "$ref": "#/ElementId",
            "description": "Optional. The roof or shell that trims every element in the list."
        },
        "trimType": {
            "$ref": "#/TrimType",
            "description": "Used with trimmingElement; defaults to KeepInside."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "RemoveElementTrims",
                "version": "1.5.9",
                "description": "Removes the trim between an element and the roof or shell trimming it.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementPairs": {
            "type": "array",
            "description": "The trimmed element and the roof or shell trimming it, per pair.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId"
                    },
                    "trimmingElementId": {
                        "$ref": "#/ElementId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "trimmingElementId"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementPairs"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per pair, aligned with the input."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetElementTrims",
                "version": "1.5.9",
                "description": "Which roofs and shells trim each queried element, with the trim type, and which elements it trims.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementTrims": {
            "type": "array",
            "description": "One item per queried element, in order. An unknown or deleted element is an error item, so it cannot be mistaken for an element that is simply not trimmed.",
            "items": {
                "$ref": "#/ElementTrimsOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementTrims"
    ]
}
            },{
                "name": "MergeElements",
                "version": "1.8.0",
                "description": "Merges the given construction elements (the Merge command of Archicad, which cleans up the junctions of slabs, beams, walls and similar elements).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements",
            "description": "The construction elements to merge together. At least two."
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "UnmergeElements",
                "version": "1.8.0",
                "description": "Removes the merge between the two elements of each given pair.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elementPairs": {
            "type": "array",
            "description": "The pairs of merged elements to separate. The order within a pair does not matter.",
            "items": {
                "type": "object",
                "properties": {
                    "elementId1": {
                        "$ref": "#/ElementId"
                    },
                    "elementId2": {
                        "$ref": "#/ElementId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId1",
                    "elementId2"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementPairs"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "executionResults": {
            "$ref": "#/ExecutionResults",
            "description": "One result per pair, aligned with the input."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResults"
    ]
}
            },{
                "name": "GetMergedElements",
                "version": "1.8.0",
                "description": "Gets the elements each queried element is merged with, one item per queried element; an unknown element is an error item.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/Elements"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
},
                "outputScheme": {
    "type": "object",
    "properties": {
        "elementMerges": {
            "type": "array",
            "description": "One item per queried element, in order: the elements it is merged with. An unknown or deleted element is an error item, so it cannot be mistaken for an element that is simply not merged.",
            "items": {
                "$ref": "#/MergedElementsOrError"
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "elementMerges"
    ]
}
            }]
        },{
            "name": "Script UI Commands",
            "commands": [{
                "name": "ShowScriptUI",
                "version": "1.5.4",
                "description": "Shows the given HTML content in a native Archicad palette (a tkinter alternative for Python scripts).",
                "inputScheme": {
    "type": "object",
    "properties": {
        "htmlContent": {
            "type": "string",
            "description": "The full HTML document to display in the Script UI palette.",
            "minLength": 1
        },
        "width": {
            "type": "integer",
            "description": "Optional palette client width in pixels. Leave unset to keep the current size.",
            "minimum": 1
        },
        "height": {
            "type": "integer",
            "description": "Optional palette client height in pixels. Leave unset to keep the current size.",
            "minimum": 1
        },
        "title": {
            "type": "string",
            "description": "Optional palette window title. Leave unset to keep the current title.",
            "minLength": 1
        },
        "resizable": {
            "type": "boolean",
            "description": "Whether the user can drag-resize the palette. Defaults to true."
        },
        "zoomEnabled": {
            "type": "boolean",
            "description": "Whether Ctrl+scroll/pinch zooming is allowed in the page. Defaults to true."
        },
        "zoomLevel": {
            "type": "number",
            "description": "Optional initial zoom level (1.0 = 100%). Leave unset to keep the current zoom."
        },
        "scrollBarsVisible": {
            "type": "boolean",
            "description": "Whether the browser's own scrollbars are shown. Defaults to true."
        },
        "contextMenuEnabled": {
            "type": "boolean",
            "description": "Whether right-click shows the browser's context menu (e.g. Inspect Element). Defaults to true."
        },
        "navigationDisabled": {
            "type": "boolean",
            "description": "Prevents the page from navigating away (e.g. clicking a link to another site) once it has loaded. Defaults to false."
        },
        "allowSelfSignedCertificates": {
            "type": "boolean",
            "description": "Only relevant if htmlContent links to a remote https:// resource with a self-signed certificate. Defaults to false."
        },
        "clearCookies": {
            "type": "boolean",
            "description": "Deletes all browser cookies before loading htmlContent. Defaults to false."
        },
        "autoHeight": {
            "type": "boolean",
            "description": "Automatically resizes the palette's height to fit the page content as it changes. Defaults to false."
        }
    },
    "additionalProperties": false,
    "required": [
        "htmlContent"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            },{
                "name": "GetScriptUIResult",
                "version": "1.5.4",
                "description": "Retrieves and clears the result last submitted from the Script UI palette's page (via window.ACAPI.SubmitResult), if any, and reports whether the palette is still open, so a waiting script can stop when the user closes it.",
                "inputScheme": null,
                "outputScheme": {
    "type": "object",
    "properties": {
        "hasResult": {
            "type": "boolean",
            "description": "True if the Script UI page has submitted a result since the last call."
        },
        "result": {
            "type": "string",
            "description": "The submitted content (as passed to window.ACAPI.SubmitResult). Only present when hasResult is true."
        },
        "isOpen": {
            "type": "boolean",
            "description": "True while the Script UI palette is open. False before the first ShowScriptUI call and once the user closed the palette with its close box, the page called window.ACAPI.ClosePalette or Archicad closed it; stays true while Archicad only temporarily hides all palettes (e.g. during a modal dialog). Lets a waiting script stop polling when the user closes the palette."
        }
    },
    "additionalProperties": false,
    "required": [
        "hasResult",
        "isOpen"
    ]
}
            }]
        },{
            "name": "Developer Commands",
            "commands": [{
                "name": "GenerateDocumentation",
                "version": "1.0.7",
                "description": "Generates files for the documentation. Used by Orvak developers only.",
                "inputScheme": {
    "type": "object",
    "properties": {
        "destinationFolder": {
            "type": "string",
            "description": "Destination folder for the generated documentation files.",
            "minLength": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "destinationFolder"
    ]
},
                "outputScheme": {
    "$ref": "#/ExecutionResult"
}
            }]
        }];