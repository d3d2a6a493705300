#pragma once

namespace test {

/// A port on which a program that a test starts can listen, until this process ends. It lies below the range
/// from which the system hands out a port to whoever asks for any, as the listeners and peers of the tests
/// running beside this one do at every moment, and no other test is handed it meanwhile.
int unusedPort();

} // namespace test
