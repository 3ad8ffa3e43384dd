"""Wine's relay log read from outside: the calls a program made into the named functions, what they
returned, and the window messages its window procedures handled around them. Every call is written as it
happens, so a program that lives only a moment is seen whole: nothing races it."""

import re
import subprocess
from dataclasses import dataclass, field

from rigcore import _started, probe, session, win_path
from winsession import stop_process

__all__ = ["RelayRun"]

RELAY_KEY = r"HKCU\Software\Wine\Debug"

# "pid:tid:Call dll.Function(args) ret=caller", "pid:tid:Ret  dll.Function() retval=value ret=caller",
# "pid:tid:Call window proc PROC (hwnd=H,msg=NAME,wp=W,lp=L)" and its "Ret  window proc ...".
_CALL = re.compile(r"^([0-9a-f]+):([0-9a-f]+):Call ([\w.]+)\((.*)\) ret=([0-9a-f]+)$")
_RET = re.compile(r"^([0-9a-f]+):([0-9a-f]+):Ret  ([\w.]+)\(\) retval=([0-9a-f]+) ret=[0-9a-f]+$")
_PROC = re.compile(r"^([0-9a-f]+):([0-9a-f]+):(Call|Ret ) window proc [0-9A-Fa-f]+ "
                   r"\(hwnd=([0-9A-Fa-f]+),msg=(\w+),wp=([0-9A-Fa-f]+),lp=([0-9A-Fa-f]+)\)")
# One argument: a number, then for a string its text in quotes (L"..." for a wide one).
_ARG = re.compile(r'([0-9a-fA-F]+)(?: L?"((?:[^"\\]|\\.)*)")?(?:,|$)')


@dataclass
class Message:
    """A window message as a window procedure of the program received it."""
    pid: int
    hwnd: int
    msg: str  # as Wine names it: WM_PAINT, WM_SHOWWINDOW...
    wparam: int
    lparam: int


@dataclass
class Call:
    pid: int
    function: str  # dll.Function as the log names it, e.g. user32.ShowWindow
    args: list  # numbers
    texts: list  # the text of each string argument, else None
    caller: int
    result: int = None  # None until (or unless) its return was logged
    inside: list = field(default_factory=list)  # the messages being handled on its thread, outermost first

    def handling(self, msg, hwnd):
        """Whether the call was made while the window handled that message."""
        return any(m.msg == msg and m.hwnd == hwnd for m in self.inside)


def parse(lines):
    """The calls and the messages of a relay log, in the order they were logged."""
    calls, messages = [], []
    open_calls, open_messages = {}, {}  # per thread: calls awaiting their return, messages being handled
    for line in lines:
        if m := _CALL.match(line):
            pid, tid = int(m[1], 16), int(m[2], 16)
            args = [(int(a[1], 16), a[2]) for a in _ARG.finditer(m[4])] if m[4] else []
            call = Call(pid, m[3], [a for a, _ in args], [t for _, t in args], int(m[5], 16),
                        inside=list(open_messages.get(tid, [])))
            calls.append(call)
            open_calls.setdefault(tid, []).append(call)
        elif m := _RET.match(line):
            stack = open_calls.get(int(m[2], 16), [])
            for i in range(len(stack) - 1, -1, -1):
                if stack[i].function == m[3]:
                    stack.pop(i).result = int(m[4], 16)
                    break
        elif m := _PROC.match(line):
            pid, tid = int(m[1], 16), int(m[2], 16)
            stack = open_messages.setdefault(tid, [])
            message = Message(pid, int(m[4], 16), m[5], int(m[6], 16), int(m[7], 16))
            if m[3] == "Call":
                # A subclassed window's message passes through each of its procedures: note it once.
                if not (stack and stack[-1] == message):
                    messages.append(message)
                stack.append(message)
            elif stack:
                stack.pop()
    return calls, messages


class RelayRun:
    """A program started from Linux under WINEDEBUG=+pid,+relay with RelayInclude naming the functions
    to log (window procedures are always logged); the log goes to a file of the run's folder. The
    program's children inherit the log; calls() and messages() keep to the program's own process."""

    _count = 0

    def __init__(self, path, *args, functions):
        s = session()
        RelayRun._count += 1
        self.log_path = s.run_dir / f"relay-{RelayRun._count}-{path.stem}.log"
        # Read by each process as it starts; the program's children may start later, so it stays set
        # until the program has ended.
        probe("regset", RELAY_KEY, "RelayInclude", ";".join(functions))
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(["wine", win_path(path), *map(str, args)],
                                            env=dict(s.env, WINEDEBUG="+pid,+relay"), cwd=str(path.parent),
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log,
                                            start_new_session=True)
        self.exit_code = None
        _started.append(self)

    def lines(self):
        return self.log_path.read_text(errors="replace").splitlines()

    @property
    def pid(self):
        """The program's Windows process id: the first process in the log."""
        for line in self.lines():
            head = line.split(":", 1)[0]
            if re.fullmatch(r"[0-9a-f]+", head):
                return int(head, 16)
        return None

    def calls(self, *functions):
        """The program's calls, of the functions named (all when none is)."""
        pid = self.pid
        return [c for c in parse(self.lines())[0] if c.pid == pid and (not functions or c.function in functions)]

    def messages(self):
        pid = self.pid
        return [m for m in parse(self.lines())[1] if m.pid == pid]

    def wait_exit(self, timeout=30):
        """The program's exit code once it has ended; a TimeoutError (and the program ended) if it runs on."""
        try:
            self.exit_code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise TimeoutError(f"{self.log_path.stem} still ran after {timeout} s")
        finally:
            self._forget_functions()
        return self.exit_code

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.running():
            pid = self.pid
            if pid is not None:
                probe("kill", pid)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                stop_process(self.process)
        self._forget_functions()

    def _forget_functions(self):
        try:
            probe("regdel", RELAY_KEY, "RelayInclude")
        except Exception:  # the session may be going down
            pass
