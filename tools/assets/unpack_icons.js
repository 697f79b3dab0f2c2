// Writes every icon of an Iconify collection as an SVG file of its own.
// Usage: node unpack_icons.js ICONS_JSON FOLDER
// The shapes keep the colour "currentColor", which the game replaces with each sprite's tint.
const fs = require("fs");
const path = require("path");

const [collectionFile, folder] = process.argv.slice(2);
const collection = JSON.parse(fs.readFileSync(collectionFile, "utf8"));

fs.mkdirSync(folder, { recursive: true });
for (const [name, icon] of Object.entries(collection.icons)) {
  const { left = 0, top = 0, width, height, body } = { ...collection, ...icon };
  const size = `width="${width}" height="${height}" viewBox="${left} ${top} ${width} ${height}"`;
  fs.writeFileSync(path.join(folder, `${name}.svg`), `<svg xmlns="http://www.w3.org/2000/svg" ${size}>${body}</svg>\n`);
}
