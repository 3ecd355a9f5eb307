"""Runs end-to-end cases, each on its own, and reports them the way CI reads.

A driver's command line: ARGUMENT [CASE ...] runs the named cases (all when none is named);
--list prints the case names, one a line, for CMake to give each its own test."""
import sys


def run_cases(suite, cases, argv):
    """Calls each chosen case with argv[0]; a failure is reported and the rest go on.
    Returns the process exit code: 1 if any case failed or a name matched no case."""
    if argv and argv[0] == "--list":
        print("\n".join(case.__name__ for case in cases))
        return 0
    argument, names = argv[0], argv[1:]
    by_name = {case.__name__: case for case in cases}
    unknown = [name for name in names if name not in by_name]
    if unknown:
        print("%s: no such case: %s" % (suite, ", ".join(unknown)), file=sys.stderr)
        return 1
    chosen = [by_name[name] for name in names] if names else cases
    passed = failed = 0
    for case in chosen:
        try:
            case(argument)
            passed += 1
            print("ok   %s" % case.__name__, flush=True)
        except Exception as error:  # each case reports its own failure
            failed += 1
            print("FAIL %s: %s: %s" % (case.__name__, type(error).__name__, error), flush=True)
    print("%s: %d passed, %d failed" % (suite, passed, failed))
    return 1 if failed else 0
