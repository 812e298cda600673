// The owner of the test code's precompiled header (Qt and GoogleTest): one object with the test sources' flags.
