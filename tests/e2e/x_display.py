"""A shell script run under an X server of its own (Xvfb, by xvfb-run), for the drivers that
type into X windows with xdotool: DOSBox's and the X terminals'."""
import os
import signal
import subprocess

# xvfb-run starts the script once its server says it is ready, yet a client that connected
# at once on a loaded machine has been refused: nothing starts before the server answers.
DISPLAY_ANSWERS = "until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.05; done\n"


def run_under_xvfb(script, timeout, env, server_args=None):
    """Runs `script` with bash under a new Xvfb; returns its exit code. The run is a session
    of its own: past `timeout` the whole of it (the server, the programs in its windows, the
    script's own waits) is killed before subprocess.TimeoutExpired is raised, so that nothing
    is left running, nor holding the test's output open."""
    command = ["xvfb-run", "-a"] + (["-s", server_args] if server_args else []) + \
        ["bash", "-c", DISPLAY_ANSWERS + script]
    run = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        return run.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(run.pid, signal.SIGKILL)
        run.wait()
        raise
