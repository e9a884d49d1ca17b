// An empty unit: the target that only builds the tests' precompiled header needs one.
