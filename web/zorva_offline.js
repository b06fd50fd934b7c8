// The site kept for visits without a network: zorva_sw.js caches its files
// under a name of their build. A new build is fetched in the background
// while an older one runs; it takes over when a page loads before starting
// the program, so that a running program never mixes the files of two builds.
const WORKER = 'zorva_sw.js';

// Settles with true when a new build is about to take over: the page then
// loads again by itself and must not start the program.
export async function newBuildFirst() {
  const workers = navigator.serviceWorker;
  if (!workers || !workers.controller) return false;
  const registration = await workers.getRegistration();
  if (!registration || !registration.waiting) return false;
  workers.addEventListener('controllerchange', () => location.reload());
  registration.waiting.postMessage('take-over');
  return true;
}

// Keeps the site for the next visit, once the program runs. say tells of a
// new build that has come meanwhile.
export function keepForOffline(say) {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  workers.register(WORKER).then((registration) => {
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && workers.controller) {
          say('A new version of QMX-Zorva has come; it starts the next time the page is loaded.');
        }
      });
    });
  }, (error) => console.warn(`no offline copy: ${error}`));
}
