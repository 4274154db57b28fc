# Cross-compiling for 64-bit ARM Linux with Debian's own arm64 packages
# installed beside this machine's (scripts/install-deps --arm64): no
# sysroot, the arm64 libraries and CMake packages sit in Debian's multiarch
# folders, and the arm64 Qt's CMake files use this machine's moc, uic and rcc.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# pkg-config finds arm64's .pc files, not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# What is built runs through qemu, named here: the kernel may not know how
# to run arm64 files itself (no binfmt_misc). -L / lets the arm64 loader and
# libraries come from the multiarch folders.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
