"""`revod serve`: validation over HTTP, with a page for people at / (runs on CPython, with aiohttp).

Validations run on a thread pool (the module releases the interpreter lock). Uploads stay in
memory; the only files the service opens are its own page and the installed pdf.js, from a
fixed table, never a name a client sends."""

import asyncio
import concurrent.futures
import dataclasses
import functools
import json
import pathlib

import _revod
from aiohttp import web
from aiohttp.http_exceptions import BadHttpMessage

from revod.details import detailed_json
from revod.rule_rows import rule_rows
from revod.validation import PROFILES, declared_reports

# pdf.js as Debian's libjs-pdf installs it; the page shows rendered pages only where it is.
PDFJS_DIR = pathlib.Path("/usr/share/javascript/pdf/build")
STATIC_DIR = pathlib.Path(__file__).parent / "static"
_CONTENT_TYPES = {".html": "text/html", ".js": "text/javascript", ".css": "text/css"}
# A multipart upload may exceed the input limit by its part headers and boundaries.
MULTIPART_OVERHEAD = 64 * 1024
RETRY_AFTER_SECONDS = 1
_JSON = "application/json"
_dumps = functools.partial(json.dumps, ensure_ascii=False, separators=(",", ":"))  # as the reports are


@dataclasses.dataclass(frozen=True)
class Bounds:
    workers: int
    queue: int  # validations waiting for a worker, beyond those running
    seconds: float  # time limit of one validation, its wait for a worker included
    upload_seconds: float  # time limit of one upload: a client that uploads slowly holds a place too
    limits: dict  # SafetyLimits fields set

    @property
    def max_input_size(self):
        return _revod.SafetyLimits(**self.limits).max_input_size


class TooLarge(Exception):
    pass


class BadUpload(Exception):
    pass


def _error(status, text, headers=None):
    return web.json_response({"error": text}, status=status, headers=headers, dumps=_dumps)


def _json_text(status, text):
    return web.Response(status=status, text=text, content_type=_JSON)


class Validations:
    """The thread pool and the count of validations taken on: running, waiting, or still
    being uploaded. A validation past its time limit keeps its place until its thread ends."""

    def __init__(self, bounds):
        self.bounds = bounds
        self.capacity = bounds.workers + bounds.queue
        self.taken = 0
        self._executor = concurrent.futures.ThreadPoolExecutor(bounds.workers, thread_name_prefix="validation")

    def take(self):
        if self.taken >= self.capacity:
            return False
        self.taken += 1
        return True

    def release(self):
        self.taken -= 1

    async def run(self, data, profile_code, details):
        """(status, JSON text) of the validation; the place taken is given back when it ends."""
        loop = asyncio.get_running_loop()
        future = self._executor.submit(validate_upload, data, profile_code, details, self.bounds.limits)
        future.add_done_callback(lambda _: loop.call_soon_threadsafe(self.release))
        return await asyncio.wait_for(asyncio.wrap_future(future), self.bounds.seconds)

    def close(self):
        self._executor.shutdown(wait=False, cancel_futures=True)


def validate_upload(data, profile_code, details, limits):
    """(status, JSON text): the report, an array of reports for a document claiming both a
    PDF/A and a PDF/UA profile, or the error that kept the upload from being validated."""
    limits = _revod.SafetyLimits(**limits)
    try:
        reports = declared_reports(_revod.validate_pdf_bytes, data, profile_code, limits)
        texts = [detailed_json(report) if details else report.to_json() for report in reports]
    except _revod.ValidationError as failure:
        text = str(failure).replace("declare it with --profile", "name one with ?profile=")
        return 422, _dumps({"error": text})
    except ValueError as failure:  # the JSON writer refused a text of the report
        return 422, _dumps({"error": f"could not write the JSON report: {failure}"})
    except (MemoryError, RuntimeError) as failure:
        return 500, _dumps({"error": f"internal error: {failure}"})
    return 200, texts[0] if len(texts) == 1 else "[" + ",".join(texts) + "]"


async def read_upload(request, limit):
    """The PDF's bytes, from the body or the first file of a multipart form; TooLarge as soon
    as more than `limit` bytes arrive, before the rest is read."""
    multipart = request.content_type.startswith("multipart/")
    declared = request.content_length
    if declared is not None and declared > limit + (MULTIPART_OVERHEAD if multipart else 0):
        raise TooLarge()
    if multipart:
        try:
            async for part in await request.multipart():
                if part.filename is not None or part.name == "file":
                    return await _bounded(part.read_chunk, limit), part.filename
        except (ValueError, KeyError, RuntimeError, BadHttpMessage) as problem:  # KeyError: no boundary
            raise BadUpload(f"the multipart form is malformed: {problem}") from None
        raise BadUpload("the form holds no file")
    return await _bounded(request.content.readany, limit), None


async def _bounded(read_chunk, limit):
    data = bytearray()
    while chunk := await read_chunk():
        data += chunk
        if len(data) > limit:
            raise TooLarge()
    return bytes(data)


def _profile_code(request):
    code = request.query.get("profile")
    if code is not None and code not in PROFILES:
        raise web.HTTPBadRequest(text=_dumps({"error": f"unknown profile {code!r}; one of " + ", ".join(PROFILES)}),
                                 content_type=_JSON)
    return code


async def validate(request):
    validations = request.app["validations"]
    profile_code = _profile_code(request)
    details = request.query.get("details", "0") not in ("0", "", "false")
    if not validations.take():
        return _error(503, "every worker is busy; try again shortly", {"Retry-After": str(RETRY_AFTER_SECONDS)})
    handed_over = False
    try:
        limit = validations.bounds.max_input_size
        try:
            data, filename = await asyncio.wait_for(read_upload(request, limit), validations.bounds.upload_seconds)
        except asyncio.TimeoutError:
            return _error(408, f"the upload took longer than {validations.bounds.upload_seconds:g} seconds")
        except TooLarge:
            return _error(413, f"the upload exceeds the {limit}-byte input limit")
        except BadUpload as problem:
            return _error(400, str(problem))
        handed_over = True
        try:
            status, text = await validations.run(data, profile_code, details)
        except asyncio.TimeoutError:
            return _error(504, f"the validation took longer than its {validations.bounds.seconds:g}-second limit")
        if filename and status == 200:
            text = _named(text, filename)
        return _json_text(status, text)
    finally:
        if not handed_over:
            validations.release()


def _named(text, filename):
    """The report(s) with the uploaded file's name first, as a report of a file has it."""
    reports = json.loads(text)
    named = [{"file": filename, **report} for report in (reports if isinstance(reports, list) else [reports])]
    return _dumps(named if isinstance(reports, list) else named[0])


def rule_tables():
    """Rule rows by profile code, and for each rule id the codes of the profiles that report it."""
    tables = {code: rule_rows(profile) for code, profile in PROFILES.items()}
    profiles_of = {}
    for code, rows in tables.items():
        for row in rows:
            profiles_of.setdefault(row["id"], []).append(code)
    return tables, profiles_of


async def rules(request):
    tables, _ = request.app["rules"]
    code = _profile_code(request)
    return web.json_response(tables if code is None else tables[code], dumps=_dumps)


async def rule(request):
    tables, profiles_of = request.app["rules"]
    rule_id = request.match_info["rule_id"]
    codes = profiles_of.get(rule_id)
    if codes is None:
        return _error(404, f"no rule {rule_id}")
    row = next(row for row in tables[codes[0]] if row["id"] == rule_id)
    return web.json_response({**row, "profiles": codes}, dumps=_dumps)


async def health(request):
    validations = request.app["validations"]
    return web.json_response({"status": "ok", "validations": validations.taken, "capacity": validations.capacity},
                             dumps=_dumps)


def _static_files():
    """Every file the service serves, by the name in its URL."""
    files = {f"/static/{path.name}": path for path in STATIC_DIR.iterdir() if path.suffix in _CONTENT_TYPES}
    files["/"] = STATIC_DIR / "index.html"
    for name in ("pdf.js", "pdf.worker.js"):
        if (PDFJS_DIR / name).is_file():
            files[f"/pdfjs/{name}"] = PDFJS_DIR / name
    return files


@web.middleware
async def _json_errors(request, handler):
    """aiohttp's own refusals (404, 405, ...) as JSON errors, like the service's."""
    try:
        return await handler(request)
    except web.HTTPException as answer:
        if answer.status < 400 or answer.content_type == _JSON:
            raise
        allow = {"Allow": answer.headers["Allow"]} if "Allow" in answer.headers else None
        return _error(answer.status, answer.reason.lower(), allow)


def make_app(bounds):
    app = web.Application(middlewares=[_json_errors])
    app["validations"] = Validations(bounds)
    app["rules"] = rule_tables()
    async def close(app):
        app["validations"].close()

    app.on_cleanup.append(close)
    app.router.add_post("/validate", validate)
    app.router.add_get("/rules", rules)
    app.router.add_get("/rules/{rule_id}", rule)
    app.router.add_get("/health", health)
    for name, path in _static_files().items():
        app.router.add_get(name, functools.partial(_static, path))
    return app


async def _static(path, request):
    return web.Response(body=path.read_bytes(), content_type=_CONTENT_TYPES[path.suffix])


async def _serve(app, host, port):
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()
    try:
        await web.TCPSite(runner, host, port).start()
        bound_host, bound_port = runner.addresses[0][:2]
        shown_host = f"[{bound_host}]" if ":" in bound_host else bound_host
        # The first line names the port actually bound, which --port 0 leaves to the system.
        print(f"revod: serving on http://{shown_host}:{bound_port}/", flush=True)
        await asyncio.Event().wait()
    finally:
        await runner.cleanup()


def serve(arguments, limits):
    """Runs the service until interrupted."""
    bounds = Bounds(arguments.workers, arguments.queue, arguments.timeout, arguments.upload_timeout, limits)
    try:
        asyncio.run(_serve(make_app(bounds), arguments.host, arguments.port))
    except KeyboardInterrupt:
        pass
    return 0
