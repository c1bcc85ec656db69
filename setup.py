"""Builds the extension ardelvik._core with the project's CMake build: the same
target, sources and options as `cmake --build build --target ardelvik_python`,
the core only (no window, tests or benchmarks)."""

import os
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        package_dir = Path(self.get_ext_fullpath(ext.name)).resolve().parent
        build_dir = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(SOURCE), "-B", str(build_dir),
            f"-DPython3_EXECUTABLE={sys.executable}",
            f"-DARDELVIK_PYTHON_DIR={package_dir.parent}",
            "-DARDELVIK_BUILD_PYTHON=ON",
            "-DARDELVIK_BUILD_WINDOW=OFF", "-DARDELVIK_BUILD_TESTS=OFF", "-DARDELVIK_BUILD_BENCH=OFF",
        ]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count() or 1))
        subprocess.run(["cmake", "--build", str(build_dir), "--target", "ardelvik_python", "-j", jobs], check=True)


setup(ext_modules=[CMakeExtension("ardelvik._core")], cmdclass={"build_ext": CMakeBuild})
