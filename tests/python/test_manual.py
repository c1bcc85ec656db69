"""The manual of the module: the docstrings' examples run as shown, and the type
stubs name what the module has, argument for argument."""

import ast
import doctest
import inspect
import pathlib
import re

import pytest

import ardelvik

# Self-contained examples; read_points' and plot()'s need files and a display.
EXAMPLES = ["rate", "rate_text", "parse_number", "format_result", "table", "fit", "rate_from_barrier", "barrier_from_rate",
            "barrier_from_time"]


@pytest.mark.parametrize("name", EXAMPLES)
def test_the_docstrings_examples_give_what_they_show(name):
    test = doctest.DocTestParser().get_doctest(getattr(ardelvik, name).__doc__, {"ardelvik": ardelvik}, name, None, 0)
    assert test.examples, f"{name} shows no example"
    output = []
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
    runner.run(test, out=output.append)
    assert runner.failures == 0, "".join(output)


def stubs():
    path = pathlib.Path(ardelvik.__file__).with_name("__init__.pyi")
    return ast.parse(path.read_text(encoding="utf-8"))


def keyword_names(arguments):
    return [a.arg for a in arguments.posonlyargs + arguments.args + arguments.kwonlyargs]


def test_the_stubs_name_every_attribute_of_a_fit_result():
    (stub,) = [node for node in stubs().body if isinstance(node, ast.ClassDef) and node.name == "FitResult"]
    stubbed = {node.name for node in stub.body if isinstance(node, ast.FunctionDef)}
    public = {name for name in dir(ardelvik.FitResult) if not name.startswith("__")}
    assert stubbed == public


def bound_parameters(function):
    """The parameter names of a function of the extension, from the signature pybind11 writes first in its doc."""
    signature = function.__doc__.splitlines()[0]
    inside = signature[signature.index("(") + 1:signature.rindex(") ->")]
    return [match for match in re.findall(r"(?:^|, )(\w+)(?=:)", inside)]


def test_the_stubs_functions_take_the_modules_arguments():
    functions = {node.name: node for node in stubs().body if isinstance(node, ast.FunctionDef)}
    assert set(functions) == {name for name in ardelvik.__all__ if inspect.isbuiltin(getattr(ardelvik, name))}
    for name, node in functions.items():
        assert keyword_names(node.args) == bound_parameters(getattr(ardelvik, name)), name
