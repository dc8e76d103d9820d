import sys

from revod.cli import main

sys.exit(main())
