// Runs the web build's vrbol under node with the command line given, the current
// directory and the directories of the files it names mounted from the real disk.
//   node vrbol-node.js BUILD-WEB/vrbol.js ARGUMENT...
const path = require('path');
const fs = require('fs');
const [script, ...args] = process.argv.slice(2);

// Every directory the run reads or writes in, each mounted once at its own path.
const directories = [process.cwd()];
for (const arg of args)
  if (path.isAbsolute(arg)) directories.push(fs.statSync(arg, { throwIfNoEntry: false })?.isDirectory() ? arg : path.dirname(arg));
const mounts = [...new Set(directories.map((d) => path.resolve(d)))].sort()
  .filter((d, i, all) => !all.slice(0, i).some((outer) => d.startsWith(outer + path.sep)));

require(path.resolve(script))({
  arguments: args,
  // Given, not fetched: this emscripten fetches by URL wherever fetch exists, as in node 18 on.
  wasmBinary: fs.readFileSync(script.replace(/\.js$/, '.wasm')),
  locateFile: (name) => path.join(path.dirname(path.resolve(script)), name),
  preRun: [(module) => {
    const { FS } = module;
    for (const d of mounts) {
      FS.mkdirTree(d);
      FS.mount(FS.filesystems.NODEFS, { root: d }, d);
    }
    FS.chdir(process.cwd());
  }],
  onExit: (status) => process.exit(status),
}).catch((error) => { console.error(error); process.exit(1); });
