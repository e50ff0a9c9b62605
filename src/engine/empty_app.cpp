// Keeps the app library non-empty before it has sources of its own.
