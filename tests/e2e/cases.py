"""Runs a list of end-to-end cases, each on its own, and reports them the way CI reads."""


def run_cases(suite, cases, argument):
    """Calls each case with `argument`; a failure is reported and the rest go on.
    Returns the process exit code: 1 if any case failed."""
    passed = failed = 0
    for case in cases:
        try:
            case(argument)
            passed += 1
            print("ok   %s" % case.__name__, flush=True)
        except Exception as error:  # each case reports its own failure
            failed += 1
            print("FAIL %s: %s: %s" % (case.__name__, type(error).__name__, error), flush=True)
    print("%s: %d passed, %d failed" % (suite, passed, failed))
    return 1 if failed else 0
