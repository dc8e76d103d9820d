"""The service's page and the --html report in headless Chromium, driven by Selenium (Debian's
chromium, chromium-driver and python3-selenium); run as the ctest test "browser"."""

import pytest

import _revod
from conftest import SHARED_DIR
from pdf_builder import PdfBuilder, minimal_document
from revod_command import revod
from service_process import running_service
from test_document_level_rules import pdfa_document

webdriver = pytest.importorskip("selenium.webdriver")
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

CHROMEDRIVER = "/usr/bin/chromedriver"
SECONDS_TO_WAIT = 120
FORM = SHARED_DIR / "realworld" / "gen-lo-pdfa2b__form_english_in.pdf"  # a form, declaring PDF/A-2b

# Whether a canvas has anything drawn on it other than one colour.
DRAWN = """const canvas = arguments[0];
const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
for (let i = 4; i < pixels.length; i += 4)
  for (let c = 0; c < 3; c++) if (pixels[i + c] !== pixels[c]) return true;
return false;"""


@pytest.fixture(scope="module")
def browser():
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1400,1000"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    yield driver
    driver.quit()


def wait_for(driver, condition):
    return WebDriverWait(driver, SECONDS_TO_WAIT).until(condition)


@pytest.mark.skipif(not FORM.exists(), reason=f"{FORM} is not there")
def test_an_upload_shows_the_report_and_an_occurrence_shows_its_page(browser, tmp_path):
    with running_service(temp_dir=tmp_path) as (host, port):
        browser.get(f"http://{host}:{port}/")
        Select(browser.find_element(By.ID, "profile")).select_by_value("ua1")  # its widgets lack /TU
        browser.find_element(By.ID, "file").send_keys(str(FORM.resolve()))  # the driver takes no ".."
        report = wait_for(browser, lambda driver: driver.find_elements(By.CSS_SELECTOR, ".report"))[0]
        assert "not compliant" in report.text
        links = browser.find_elements(By.CSS_SELECTOR, ".page-link")
        if not links and not hasattr(_revod.ValidationFailure, "occurrences"):
            pytest.skip("this module's failures name no pages")
        links[0].click()
        canvas = browser.find_element(By.ID, "page")
        wait_for(browser, lambda driver: canvas.get_attribute("data-page"))
        assert browser.execute_script(DRAWN, canvas)


def test_an_html_report_counts_its_files(browser, tmp_path):
    files = {"compliant.pdf": pdfa_document(), "plain.pdf": minimal_document(PdfBuilder("1.4")),
             "broken.pdf": b"not a PDF"}
    for name, data in files.items():
        (tmp_path / name).write_bytes(data)
    page = tmp_path / "report.html"
    run = revod("--html", page, "--profile", "1b", *(tmp_path / name for name in files))
    assert run.returncode == 1, run.stderr
    browser.get(page.as_uri())
    counts = {cell.get_attribute("data-count"): int(cell.text)
              for cell in browser.find_elements(By.CSS_SELECTOR, "#summary td[data-count]")}
    assert counts == {"files": 3, "compliant": 1, "not-compliant": 1, "error": 1}
