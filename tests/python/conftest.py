import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

SHARED_DIR = pathlib.Path(os.environ.get("REVOD_SHARED_DIR", pathlib.Path(__file__).parents[3] / "shared"))
