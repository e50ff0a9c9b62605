// An engine module that has no sources yet still builds as a library.
