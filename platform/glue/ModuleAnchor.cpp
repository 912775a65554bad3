// The module's own translation unit; everything else comes from the add-on's core library.
