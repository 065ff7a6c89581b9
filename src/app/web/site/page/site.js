// The site as it was built: its version, and the content-hashed name of each file the page and
// the game ask for by its plain name (written by make_site.py).
const site = {
  version: '@VERSION@',
  names: @NAMES@,
  address(file) { return this.names[file] || file; },
  forceRedraw: new URLSearchParams(location.search).has('forceRedraw'),
};
